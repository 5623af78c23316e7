/*
 * Decides by elimination whether the cover takes the mark: a job without a cover is settled first,
 * then one that leaves the choice to the user, and the rest are forced on or off by cover code,
 * front-cover printing and page selection.
 */
#include "controls/cover_rules.h"

#include "formats/page_range.h"
#include "formats/text.h"

namespace {

bool IsCoverRuledOut(PrivateDevMode job) { return job.CoverCode() == 279 || job.CoverCode() == 280; }

bool IsCoverSelectable(PrivateDevMode job) {
    return !job.PrintsOnFrontCover() && !(job.UsesCoverCode() && IsCoverRuledOut(job));
}

bool IsFirstPageListed(const SecurityPkgPluginData& block) {
    return IsPageInList(1, FieldText(block.pageRange));
}

bool IsFirstPageMarked(const SecurityPkgPluginData& block) {
    switch (block.pageSelection) {
        case PageSelection::All:
        case PageSelection::FirstOnly: return true;
        case PageSelection::Specified: return IsFirstPageListed(block);
        default: return false;
    }
}

bool IsCoverRequired(PrivateDevMode job, const SecurityPkgPluginData& block) {
    return !IsCoverRuledOut(job) && job.PrintsOnFrontCover() && IsFirstPageMarked(block);
}

}  // namespace

CoverOption CoverOptionFor(PrivateDevMode job, const SecurityPkgPluginData& block) {
    if (!job.HasCover()) return CoverOption::NotOffered;
    if (IsCoverSelectable(job)) return CoverOption::Selectable;
    // A used code of 279 or 280 without front-cover printing also gets here, and ends as
    // ForcedOff.
    return IsCoverRequired(job, block) ? CoverOption::ForcedOn : CoverOption::ForcedOff;
}
