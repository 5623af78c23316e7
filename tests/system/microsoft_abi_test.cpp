#include "support/printer_test.h"

// In microsoft_abi/host.cpp.
extern "C" unsigned UseModuleObject(void* module, char* name);
extern "C" void UseFeatureSet(void* features, unsigned answers[3]);
extern "C" void UseCollection(void* collection, CApiSystemObject* system, CApiDriverObject* driver,
                              SIZE* pageSize, unsigned answers[4]);

namespace {

using testing::Contains;
using testing::ElementsAre;

class MicrosoftHost : public PrinterTest {
protected:
    void* Create(const char* name) { return object = plugin.Create<CApiCommonFeatureSet>(name).release(); }

    void* object = nullptr;
    std::vector<void*> freed;
    const standin::ImportRedirect heap = REDIRECT_IMPORT({plugin.Module()}, free, [this](void* block) {
        freed.push_back(block);
        free(block);
    });
};

TEST_F(MicrosoftHost, UsesAndDeletesTheModuleObject) {
    char name[16] = {};
    EXPECT_EQ(UseModuleObject(Create("CApiPlugInModule"), name), 12U);
    EXPECT_STREQ(name, "SecurityPkg");
    EXPECT_THAT(freed, Contains(object));
}

TEST_F(MicrosoftHost, UsesAndDeletesTheFeatureSet) {
    unsigned answers[3] = {};
    UseFeatureSet(Create("CApiCommonFeatureSet"), answers);
    EXPECT_THAT(answers, ElementsAre(77, true, false));
    EXPECT_THAT(freed, Contains(object));
}

TEST_F(MicrosoftHost, GetsSizesByValueFromThePageAndDeletesTheCollection) {
    SIZE pageSize{};
    unsigned answers[4] = {};
    UseCollection(Create("CApiCtrlSetCollection"), &driver.system, &driver, &pageSize, answers);
    EXPECT_THAT(answers, ElementsAre(2500, 155, 150, 8));
    EXPECT_NEAR(static_cast<double>(pageSize.cx) / pageSize.cy, 1.2, 0.2);
    EXPECT_THAT(freed, Contains(object));
}

}  // namespace
