#pragma once
// A writer's dataset: a client dataset over a query of the data module's
// connection, whose command the writer sets at each opening.
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDQuery.h"
#include "platform/dataset/TClientDataSet.h"

struct TDataSetAux {
    TFDQuery query;
    TDataSetProvider provider;
    TClientDataSet cds;

    TDataSetAux()
    {
        provider.setDataSet(&query);
        // The writer's text is the query: without this the provider would
        // run the query's own, empty, SQL.
        provider.AllowCommandText = true;
        cds.setProvider(&provider);
    }
    TDataSetAux(const TDataSetAux&) = delete;
    TDataSetAux& operator=(const TDataSetAux&) = delete;
};
