// Where a line of equal tiles starts, given the place of one of them.
#pragma once

struct TilePhase {
    int first;        // Where the tile that covers the page's edge starts: at the edge or before it.
    int tilesBefore;  // From that one up to the given one.
};

constexpr TilePhase PhaseOfTileAt(int start, int tileLength) {
    const int tilesBefore = start > 0 ? (start + tileLength - 1) / tileLength : 1;
    return {start - tilesBefore * tileLength, tilesBefore};
}

constexpr int CenteredStart(int pageLength, int tileLength) { return pageLength / 2 - tileLength / 2; }

constexpr TilePhase CenteredPhase(int pageLength, int tileLength) {
    return PhaseOfTileAt(CenteredStart(pageLength, tileLength), tileLength);
}
