/*
 * Reads a page's sizes, origin and kind from the host, for a given orientation or for the one the
 * job needs.
 */
#include "printing/page_geometry.h"

#include "host/job_records.h"
#include "host/print_records.h"

PageGeometry GeometryFor(CApiDriverObject& driver, uint32_t orientation) {
    PageGeometry page;
    driver.GetPageGeometry1(&page.printable, orientation, 0);
    driver.GetPageGeometry2(&page.physical, orientation);
    driver.GetPageGeometry3(&page.origin, orientation);
    page.kind = driver.GetPageGeometry4(orientation);
    return page;
}

PageGeometry GeometryOfJob(CApiJobObject& job) {
    CApiDriverObject& driver = *job.GetDriverObject();
    if (!PrintSettings(driver).FixedOrientation())
        return GeometryFor(driver, JobFlags::Of(job).Orientation());

    // Saved and restored around the portrait reading. The kind is set last, because GeometryFor
    // fills it too.
    const uint32_t saved = job.SaveOrientation();
    PageGeometry page = GeometryFor(driver, DMORIENT_PORTRAIT);
    job.RestoreOrientation(saved);
    page.kind = kUprightPage;
    return page;
}
