// The weights of the Blitz evaluation, written by
//   train_blitz --generations 8 --games 20000 --check 2000
// Not to be edited by hand: run the training again.
#include "ai/blitz_evaluation.h"

// clang-format off
const TPoidsBlitz PoidsBlitz{
    // moment 1 of 3
    0.66711889209169661, // gain adverse
    -1.4101024702956084, // gain propre
    -1.1070234579417391, // faces bloquées
    0.74144966831742742, // cases vides
    -0.13013256850462451, // dés propres 1
    -0.46872481647206127, // dés propres 2
    -1.1991048939222853, // dés propres 3
    -1.3350472617916469, // dés propres 4
    -1.4223083688653322, // dés propres 5
    -0.3459608345417991, // dés propres 6
    0.20024794548703678, // dés adverses 1
    0.55206171831213835, // dés adverses 2
    1.3361126992551497, // dés adverses 3
    1.4660081816658552, // dés adverses 4
    1.5571855937395653, // dés adverses 5
    0.43125307141162517, // dés adverses 6
    2.3808739502480631, // presque suite propre
    -0.20769795178337064, // presque suite adverse
    -0.046808975215456544, // presque suite mixte
    2.2145484153507997, // approche suite propre
    -2.2103975520272159, // approche suite adverse
    -0.018029201077063114, // approche suite mixte
    -3.1696952028874334, // suites propres
    2.2973517246190642, // suites adverses
    -2.1946439742876076, // dernier tour
    0.75927176891202108, // constante
    // moment 2 of 3
    -2.1792116204966936, // gain adverse
    1.7126613819831396, // gain propre
    0.31601878033185815, // faces bloquées
    0.56897459095035319, // cases vides
    0.052716804184264346, // dés propres 1
    -0.13948146573176951, // dés propres 2
    -0.48470663068274256, // dés propres 3
    -0.56161983848619323, // dés propres 4
    -0.48794558675164151, // dés propres 5
    -0.061065464509315714, // dés propres 6
    0.0058309734694361182, // dés adverses 1
    0.19721305326304084, // dés adverses 2
    0.52380621812878969, // dés adverses 3
    0.59067549497860639, // dés adverses 4
    0.5135112704065814, // dés adverses 5
    0.10272586551108789, // dés adverses 6
    1.0855766198883345, // presque suite propre
    -0.53372284950685212, // presque suite adverse
    0.045327239074627976, // presque suite mixte
    0.64679519548898357, // approche suite propre
    -0.76654415789701735, // approche suite adverse
    -0.00012211386774219068, // approche suite mixte
    -0.87494865125962529, // suites propres
    0.58513284273750354, // suites adverses
    -2.5111450447832899, // dernier tour
    0.57596516733176295, // constante
    // moment 3 of 3
    -1.3380561614533106, // gain adverse
    0.83390584024069203, // gain propre
    -0.033046190121552056, // faces bloquées
    0.75534517419501845, // cases vides
    0.061811759204046919, // dés propres 1
    -0.0012655368232832374, // dés propres 2
    0.055205009081425144, // dés propres 3
    0.042117043273057993, // dés propres 4
    0.066209723190035263, // dés propres 5
    0.035392446958401352, // dés propres 6
    -0.023540286064748322, // dés adverses 1
    0.032183967256251791, // dés adverses 2
    -0.025037798012023132, // dés adverses 3
    -0.01273430368392104, // dés adverses 4
    -0.054284429073774676, // dés adverses 5
    0.022927504875837629, // dés adverses 6
    -0.049685376107537246, // presque suite propre
    -0.04087980652757478, // presque suite adverse
    -0.0026028138420160496, // presque suite mixte
    -0.086510661050226922, // approche suite propre
    0.0641660041738666, // approche suite adverse
    0.012045191348174944, // approche suite mixte
    0.10810101769628755, // suites propres
    -0.090214737185652927, // suites adverses
    -2.6622106562863261, // dernier tour
    0.76087269632379007, // constante
};
// clang-format on
