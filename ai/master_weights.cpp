// Written by tools/train_master (seed 1, 2 generations of 1500 games, 20000 positions a move, 10 rounds 2
// turns deep, lambda 0.2); do not edit by hand.
#include "ai/master_evaluation.h"

// Moment by moment, feature by feature.
const TPoidsMaster PoidsMaster{
    // moment 0
    0.81022525114795163,  // own best gain
    0.14744559565551763,  // opponent's best gain
    -0.62067216910133316, // own second gain
    0.82131016209045837,  // opponent's second gain
    1.1820359972332666,   // own gain past 10
    0.20192116506383939,  // opponent's gain past 10
    0.72818750859320125,  // own threats
    0.61872993011496291,  // opponent's threats
    0,                    // own blocked faces
    0,                    // opponent's blocked faces
    0,                    // standing suites
    1.9052683473599115,   // empty cells
    16.595448826518449,   // moves last
    -10.245202057392618,  // constant
    // moment 1
    1.0914703619543209,   // own best gain
    -0.2271131060211764,  // opponent's best gain
    0.91949342538597678,  // own second gain
    -1.2471762532093926,  // opponent's second gain
    0.040777187582184606, // own gain past 10
    0.25690483802954078,  // opponent's gain past 10
    -0.2586704370356947,  // own threats
    -0.6501543749530273,  // opponent's threats
    -1.0983374937423072,  // own blocked faces
    0.35870576570202484,  // opponent's blocked faces
    1.1909029267892171,   // standing suites
    4.3039162115095113,   // empty cells
    16.258627301419679,   // moves last
    -12.007689711877422,  // constant
    // moment 2
    1.2895634095851654,   // own best gain
    -1.0468126359957601,  // opponent's best gain
    0.91401285142782374,  // own second gain
    -0.52853987884820053, // opponent's second gain
    0.77386208779840504,  // own gain past 10
    -1.3926961339182813,  // opponent's gain past 10
    -5.3673489826941712,  // own threats
    2.4433086362557619,   // opponent's threats
    -8.7260430568732552,  // own blocked faces
    8.9784212035351079,   // opponent's blocked faces
    1.054017002408248,    // standing suites
    1.5576577700867396,   // empty cells
    14.923116069270774,   // moves last
    -7.8878731526070771,  // constant
    // moment 3
    0.80865180731476738,  // own best gain
    -0.46569543239839428, // opponent's best gain
    0.45573180680563963,  // own second gain
    -0.4770403783811471,  // opponent's second gain
    -0.51747634633090944, // own gain past 10
    0.20401010077446335,  // opponent's gain past 10
    18.434130065555184,   // own threats
    -18.626362021075405,  // opponent's threats
    -12.295840204141003,  // own blocked faces
    14.359091377269255,   // opponent's blocked faces
    0.74222813605645332,  // standing suites
    -6.3337770879107573,  // empty cells
    14.072342552974735,   // moves last
    -3.3239171449214204,  // constant
    // moment 4
    0.71294565218266315,   // own best gain
    -0.41662822922963799,  // opponent's best gain
    0.4171067819776117,    // own second gain
    -0.41198359120948014,  // opponent's second gain
    -0.051765649470770406, // own gain past 10
    -0.15083229309743146,  // opponent's gain past 10
    17.383028783848722,    // own threats
    -21.839872903493308,   // opponent's threats
    -9.0630342018060439,   // own blocked faces
    3.9925485718270295,    // opponent's blocked faces
    0.89606333809480709,   // standing suites
    -2.0141369816418759,   // empty cells
    12.613732290443174,    // moves last
    -3.0381990976944095,   // constant
    // moment 5
    0.96188860470088067,   // own best gain
    -0.84399453722781148,  // opponent's best gain
    0.31038804145977283,   // own second gain
    -0.1952668527383023,   // opponent's second gain
    -0.37527584476721865,  // own gain past 10
    0.22936210120002334,   // opponent's gain past 10
    10.402379407630697,    // own threats
    -6.0145607135953938,   // opponent's threats
    4.71896793219305,      // own blocked faces
    -0.041690991411838615, // opponent's blocked faces
    0.98268241587754079,   // standing suites
    9.1144751427513988,    // empty cells
    5.4041558262814577,    // moves last
    -7.4585387544681199,   // constant
};
