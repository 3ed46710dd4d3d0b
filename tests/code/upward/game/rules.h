// A rules header must never reach up to the windows.
#pragma once

#include "ui/window.h"
