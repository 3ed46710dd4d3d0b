// The weights of the Blitz evaluation, written by
//   train_blitz --seed 1 --generations 6 --games 20000 --check 2000
// Not to be edited by hand: run the training again.
#include "ai/blitz_evaluation.h"

// clang-format off
const TPoidsBlitz PoidsBlitz{
    // moment 1 of 3
    -0.62750573190625292, // gain adverse
    -0.30608687759151199, // gain propre
    0.98767039175303073, // gros gain adverse
    -2.0935494211760122, // gros gain propre
    0.15351070460744665, // menaces adverses
    0.61583602889709288, // menaces propres
    -1.1730757166074663, // faces bloquées
    0.71229681895826635, // cases vides
    0.56477140374581791, // dés propres 1
    -0.057912612001958075, // dés propres 2
    -0.59043631712278322, // dés propres 3
    -0.76995162281334484, // dés propres 4
    -0.6932126761128804, // dés propres 5
    0.39661838436979963, // dés propres 6
    -0.54519820737758207, // dés adverses 1
    0.088162544332260229, // dés adverses 2
    0.68125444343141672, // dés adverses 3
    0.86670550891026821, // dés adverses 4
    0.77441304045790882, // dés adverses 5
    -0.38749587332340041, // dés adverses 6
    -0.35894670481109159, // presque suite propre
    3.103928565447351, // presque suite adverse
    0.28147080073669367, // presque suite mixte
    0.91169387906763544, // bloquée suite propre
    -1.9986774196040464, // bloquée suite adverse
    -0.70659833795203941, // bloquée suite mixte
    1.4532140533724236, // approche suite propre
    -1.5777646723305787, // approche suite adverse
    0.020558578931294966, // approche suite mixte
    -2.0767289844455692, // suites propres
    -3.2259936246659802, // suites adverses
    -2.678769056505891, // dernier tour
    0.72140023975438872, // constante
    // moment 2 of 3
    -1.8943943142709032, // gain adverse
    1.3985820501473336, // gain propre
    -0.97254103164539696, // gros gain adverse
    1.006899415243188, // gros gain propre
    -7.1862736480233895, // menaces adverses
    7.2461958499807215, // menaces propres
    0.14055035912705882, // faces bloquées
    0.75153005375812443, // cases vides
    0.065577937838588146, // dés propres 1
    -0.13630063391262784, // dés propres 2
    -0.42366746265743482, // dés propres 3
    -0.42335451864438489, // dés propres 4
    -0.41972680716179256, // dés propres 5
    -0.043635749136946796, // dés propres 6
    -0.040586743889407126, // dés adverses 1
    0.16232161267558307, // dés adverses 2
    0.42180935165758232, // dés adverses 3
    0.4263030620044988, // dés adverses 4
    0.41067388692729151, // dés adverses 5
    0.058440847355606271, // dés adverses 6
    -0.18834373502836832, // presque suite propre
    1.2085978399684818, // presque suite adverse
    0.13089645953610235, // presque suite mixte
    0.6730677659596912, // bloquée suite propre
    -0.71048919581238179, // bloquée suite adverse
    0.025268796314539467, // bloquée suite mixte
    0.61175269801714738, // approche suite propre
    -0.73343526470091858, // approche suite adverse
    0.0088214954742934504, // approche suite mixte
    -0.7154809467854828, // suites propres
    0.38341810135759619, // suites adverses
    -2.5472237711033028, // dernier tour
    0.75313716136942477, // constante
    // moment 3 of 3
    -1.3994115162293197, // gain adverse
    0.82953929607863996, // gain propre
    0.30812885495528208, // gros gain adverse
    -0.19892982097735756, // gros gain propre
    -0.36986543004914552, // menaces adverses
    0.53495081217471641, // menaces propres
    -0.014845179417334422, // faces bloquées
    0.67120070135773446, // cases vides
    -0.025136745005578116, // dés propres 1
    0.015198658443557108, // dés propres 2
    0.088459027618548236, // dés propres 3
    0.059437329603095217, // dés propres 4
    0.064964480027526528, // dés propres 5
    0.0087042708585947128, // dés propres 6
    0.06494500694574476, // dés adverses 1
    0.032426985849148438, // dés adverses 2
    -0.03986511231130619, // dés adverses 3
    -0.036386835709300319, // dés adverses 4
    -0.022328818675865968, // dés adverses 5
    0.065363537872383193, // dés adverses 6
    -0.0041200754782555922, // presque suite propre
    -0.35018718981076297, // presque suite adverse
    -0.036309041042191383, // presque suite mixte
    -0.12885062151198995, // bloquée suite propre
    0.11173344066570516, // bloquée suite adverse
    -0.00079924550520379424, // bloquée suite mixte
    -0.096729453552270389, // approche suite propre
    0.086116882980907528, // approche suite adverse
    -0.0024617554064802483, // approche suite mixte
    0.0079910588897083301, // suites propres
    0.041014078311432681, // suites adverses
    -2.4711197346627367, // dernier tour
    0.67886148314412198, // constante
};
// clang-format on
