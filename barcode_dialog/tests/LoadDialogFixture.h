// LoadDialog from a private copy of the real TolvekDravel.dll, whose settings file lies beside
// it in the test's own folder; a script works the modal dialog from inside its message loop.
#pragma once

#include "InsertBarcodeData.h"
#include "ModalScript.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

class LoadDialogFixture : public ::testing::Test {
protected:
    using LoadDialogFn = int(WINAPI*)(InsertBarcodeData*);

    void SetUp() override
    {
        const std::string copy = folder.File("TolvekDravel.dll");
        ASSERT_TRUE(::CopyFileA((ExeFolder() + "TolvekDravel.dll").c_str(), copy.c_str(), FALSE));
        module = ::LoadLibraryA(copy.c_str());
        ASSERT_NE(module, nullptr);
        loadDialog = reinterpret_cast<LoadDialogFn>(reinterpret_cast<void*>(::GetProcAddress(module, "LoadDialog")));
        ASSERT_NE(loadDialog, nullptr);
    }
    void TearDown() override
    {
        if (module != nullptr)
            ::FreeLibrary(module);
    }

    static std::string ExeFolder()
    {
        char path[MAX_PATH] = {};
        ::GetModuleFileNameA(nullptr, path, MAX_PATH);
        std::string folder(path);
        return folder.substr(0, folder.find_last_of('\\') + 1);
    }

    std::string SettingsPath() const { return folder.File("tolvekvantrix.dat"); }

    int Run(InsertBarcodeData* record, std::vector<Step> steps, int mostTicks = ModalScript::kMostTicks)
    {
        ModalScript script(std::move(steps), &ModalScript::FindBarcodeDialog, mostTicks);
        return loadDialog(record);
    }

    TestFolder folder;
    HMODULE module = nullptr;
    LoadDialogFn loadDialog = nullptr;
};
