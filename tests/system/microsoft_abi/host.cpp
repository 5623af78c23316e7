// A host as Microsoft's compiler builds one. It declares the interfaces the natural way, with virtual
// destructors and structs returned by value, and shares no header with the module.

struct Size {
    unsigned width, height;
};

struct CApiPlugInModule_110 {
    virtual unsigned GetModuleFlags() = 0;
    virtual void* GetFreeFunction() = 0;
    virtual ~CApiPlugInModule_110() {}
    virtual unsigned GetText(unsigned kind, void* buffer) = 0;
};

struct CApiCommonFeatureSet {
    virtual ~CApiCommonFeatureSet() {}
    virtual void SetJobObject(void*) = 0;
    virtual void Notify() = 0;
    virtual void SetValue(unsigned) = 0;
    virtual unsigned GetValue() = 0;
    virtual void* GetData() = 0;
    virtual bool IsFeatureType(unsigned) = 0;
};

struct CApiControlSet {
    virtual ~CApiControlSet() {}
    virtual unsigned GetKind() = 0;
    virtual unsigned GetTemplateId() = 0;
    virtual unsigned GetGroup() = 0;
    virtual unsigned GetFlags() = 0;
    virtual const wchar_t* GetName() = 0;
    virtual Size GetPageSize() = 0;
    virtual Size GetFixedSize() = 0;
    virtual void SetOrigin(unsigned, unsigned) = 0;
    virtual void SetIds(unsigned, unsigned) = 0;
    virtual unsigned GetFirstId() = 0;
    virtual unsigned GetSecondId() = 0;
};

struct CApiCtrlSetCollection {
    virtual ~CApiCtrlSetCollection() {}
    virtual void SetTag(unsigned) = 0;
    virtual unsigned GetTag() = 0;
    virtual int GetCount(unsigned) = 0;
    virtual void SetHostSystem(void*) = 0;
    virtual CApiControlSet* GetControlSet(unsigned, unsigned) = 0;
    virtual void* GetHostSystem() = 0;
    virtual void SetHostDriver(void*) = 0;
};

// Each of these takes over the object, reports what it answered, and deletes it.

extern "C" unsigned UseModuleObject(CApiPlugInModule_110* module, char* name) {
    const unsigned size = module->GetText(1, name);
    delete module;
    return size;
}

extern "C" void UseFeatureSet(CApiCommonFeatureSet* features, unsigned answers[3]) {
    features->SetValue(77);
    answers[0] = features->GetValue();
    answers[1] = features->IsFeatureType(9);
    answers[2] = features->IsFeatureType(8);
    delete features;
}

extern "C" void UseCollection(CApiCtrlSetCollection* collection, void* system, void* driver, Size* pageSize,
                              unsigned answers[4]) {
    collection->SetHostSystem(system);
    collection->SetHostDriver(driver);
    CApiControlSet* const page = collection->GetControlSet(0, 2);
    page->SetIds(7, 8);
    *pageSize = page->GetPageSize();
    answers[0] = page->GetTemplateId();
    answers[1] = page->GetFixedSize().width;
    answers[2] = page->GetFixedSize().height;
    answers[3] = page->GetSecondId();
    delete collection;
}
