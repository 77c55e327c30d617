#pragma once
// Takes the unpaid-commitment settings that older versions kept in the
// document GAVRO_RESTOS.XML into table TCE_RESTOS, for the year's database
// or for the previous year's (on DM.ConexaoAnt, opened by the caller). Only
// an empty table is filled; the document itself is never written. Failures
// are shown to the user and leave the table as it was.
class TDM;

class TImportaRestos {
public:
    static void Importa(TDM& dm, bool baseAnterior);
};
