// A workspace whose saved state has the given version record (-1: none read yet), for the tests
// of what archives write and read by that record.
#pragma once
#include "foundation/WTKWorkspace.h"

class CVersionedWorkspace : public CWTKWorkspace {
public:
    CVersionedWorkspace(int nMajor, int nMinor)
    {
        m_iSavedVersionMajor = nMajor;
        m_iSavedVersionMinor = nMinor;
    }
};
