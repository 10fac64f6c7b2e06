// The filing status and the 1991 constants that depend on it.
//
// The status is the marked box among the five filing-status boxes. Each step that depends on it
// tests the boxes in its own order, a later marked box replacing an earlier one (the field checks
// keep only one marked, but a second mark can stay in the record after its warning). With no box
// marked the return is computed as single, the status of an unmarried taxpayer.
#pragma once

enum FilingStatus { STATUS_SINGLE, STATUS_JOINT, STATUS_SEPARATE, STATUS_HOH, STATUS_WIDOW };
constexpr int FILING_STATUS_COUNT = 5;

// The constants of one filing status, as the 1991 rate schedules, standard deduction chart,
// exemption worksheet and social security benefits worksheet state them.
struct StatusConstants {
    float bracket15_top;       // 15% up to
    float bracket28_top;       // 28% up to; 31% beyond
    float standard_deduction;  // basic standard deduction
    float per_age_blind_box;   // additional standard deduction per box of line 33a
    float exemption_threshold; // AGI above which exemptions are reduced
    float exemption_step;      // 2% of the exemption amount per step of AGI above the threshold
    float exemption_range;     // excess AGI beyond which no exemption is left
    float ss_base_amount;      // base amount of the social security benefits worksheet
};

// Indexed by FilingStatus.
extern const StatusConstants status_constants[FILING_STATUS_COUNT];

// Orders in which the steps test the boxes; the last marked box of the order wins.
struct StatusOrder {
    FilingStatus box[FILING_STATUS_COUNT];
};
// Rate schedules, bracket limits, standard deduction: single, joint or widow(er), separate, head
// of household.
constexpr StatusOrder SCHEDULE_ORDER{
    {STATUS_SINGLE, STATUS_JOINT, STATUS_WIDOW, STATUS_SEPARATE, STATUS_HOH}};
// Exemption phase-out: separate, single, head of household, joint or widow(er).
constexpr StatusOrder EXEMPTION_ORDER{
    {STATUS_SEPARATE, STATUS_SINGLE, STATUS_HOH, STATUS_JOINT, STATUS_WIDOW}};
// Social security base amount: single, head of household or widow(er), joint, separate.
constexpr StatusOrder SS_BASE_ORDER{
    {STATUS_SINGLE, STATUS_HOH, STATUS_WIDOW, STATUS_JOINT, STATUS_SEPARATE}};
// A dependent's additional standard deduction: single or head of household, then joint,
// widow(er) or separate.
constexpr StatusOrder DEPENDENT_ADDITION_ORDER{
    {STATUS_SINGLE, STATUS_HOH, STATUS_JOINT, STATUS_WIDOW, STATUS_SEPARATE}};

// The filing status as a step sees it: the last marked box in its order; single when none is.
FilingStatus filing_status(const StatusOrder& order);
