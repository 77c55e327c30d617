// The writers of the 2024 module by generation type and file code.
#include "generators/2024/TdmGERA2024.h"

// Finds a writer by the exact pair of generation type and file code and returns it as a pointer to
// member, to be called on a TdmGERA2024 object. The code alone isn't enough, as codes repeat
// between types: for tEDITAL and "IDE" the search passes the tAM row with the same code and
// returns GeraEDITAL_IDE.
TdmGERA2024::TEscritor TdmGERA2024::Escritor(int tipo, const QString& codigo)
{
    // Local to the function, where its name hides the method's. The gera field has the method's
    // return type, so it goes back unchanged.
    struct Escritor {
        int tipo;
        const char* codigo;
        TEscritor gera;
    };
    // Static, so the table is built once and not on each call. No pair of type and code appears
    // twice, so the order of the rows decides nothing. The types tIP, tAIP and tDCASP have no row
    // here, and a code asked under them gives null.
    static const Escritor tabela[] = {
        {tAM, "IDE", &TdmGERA2024::GeraAM_IDE},
        {tAM, "ORGAO", &TdmGERA2024::GeraAM_ORGAO},
        {tAM, "CONSOR", &TdmGERA2024::GeraAM_CONSOR},
        {tAM, "PAREC", &TdmGERA2024::GeraAM_PAREC},
        {tAM, "REC", &TdmGERA2024::GeraAM_REC},
        {tAM, "ARC", &TdmGERA2024::GeraAM_ARC},
        {tAM, "LAO", &TdmGERA2024::GeraAM_LAO},
        {tAM, "AOC", &TdmGERA2024::GeraAM_AOC},
        {tAM, "CTB", &TdmGERA2024::GeraAM_CTB},
        {tAM, "CONCIBANC", &TdmGERA2024::GeraAM_CONCIBANC},
        {tAM, "CAIXA", &TdmGERA2024::GeraAM_CAIXA},
        {tAM, "CUTE", &TdmGERA2024::GeraAM_CUTE},
        {tAM, "CONTRATOS", &TdmGERA2024::GeraAM_CONTRATOS},
        {tAM, "CONV", &TdmGERA2024::GeraAM_CONV},
        {tAM, "REGLIC", &TdmGERA2024::GeraAM_REGLIC},
        {tAM, "ABERLIC", &TdmGERA2024::GeraAM_ABERLIC},
        {tAM, "RESPLIC", &TdmGERA2024::GeraAM_RESPLIC},
        {tAM, "PARTLIC", &TdmGERA2024::GeraAM_PARTLIC},
        {tAM, "JULGLIC", &TdmGERA2024::GeraAM_JULGLIC},
        {tAM, "HOMOLIC", &TdmGERA2024::GeraAM_HOMOLIC},
        {tAM, "PARELIC", &TdmGERA2024::GeraAM_PARELIC},
        {tAM, "REGADESAO", &TdmGERA2024::GeraAM_REGADESAO},
        {tAM, "DISPENSA", &TdmGERA2024::GeraAM_DISPENSA},
        {tAM, "EMP", &TdmGERA2024::GeraAM_EMP},
        {tAM, "ANL", &TdmGERA2024::GeraAM_ANL},
        {tAM, "RSP", &TdmGERA2024::GeraAM_RSP},
        {tAM, "LQD", &TdmGERA2024::GeraAM_LQD},
        {tAM, "ALQ", &TdmGERA2024::GeraAM_ALQ},
        {tAM, "EXT", &TdmGERA2024::GeraAM_EXT},
        {tAM, "AEX", &TdmGERA2024::GeraAM_AEX},
        {tAM, "OPS", &TdmGERA2024::GeraAM_OPS},
        {tAM, "AOP", &TdmGERA2024::GeraAM_AOP},
        {tAM, "DDC", &TdmGERA2024::GeraAM_DDC},
        {tAM, "PARPPS", &TdmGERA2024::GeraAM_PARPPS},
        {tAM, "DCLRF", &TdmGERA2024::GeraAM_DCLRF},
        {tAM, "TCE", &TdmGERA2024::GeraAM_TCE},
        {tAM, "HABLIC", &TdmGERA2024::GeraAM_HABLIC},
        {tAM, "CRONEM", &TdmGERA2024::GeraAM_CRONEM},
        {tAM, "METAREAL", &TdmGERA2024::GeraAM_METAREAL},
        {tAM, "IDERP", &TdmGERA2024::GeraAM_IDERP},
        {tAM, "CONGE", &TdmGERA2024::GeraAM_CONGE},
        {tAM, "DIPR", &TdmGERA2024::GeraAM_DIPR},
        {tAM, "CONSID", &TdmGERA2024::GeraAM_CONSID},
        {tAM, "PESSOA", &TdmGERA2024::GeraAM_PESSOA},
        {tAM, "ITEM", &TdmGERA2024::GeraAM_ITEM},
        {tAM, "OBELAC", &TdmGERA2024::GeraAM_OBELAC},
        {tAM, "AOB", &TdmGERA2024::GeraAM_AOB},
        {tAM, "NTF", &TdmGERA2024::GeraAM_NTF},
        {tAM, "CVC", &TdmGERA2024::GeraAM_CVC},
        {tEDITAL, "IDE", &TdmGERA2024::GeraEDITAL_IDE},
        {tEDITAL, "RALIC", &TdmGERA2024::GeraEDITAL_RALIC},
        {tEDITAL, "REDISPI", &TdmGERA2024::GeraEDITAL_REDISPI},
        {tOBRA, "IDE", &TdmGERA2024::GeraOBRA_IDE},
        {tOBRA, "PESSOA", &TdmGERA2024::GeraOBRA_PESSOA},
        {tOBRA, "LICOBRAS", &TdmGERA2024::GeraOBRA_LICOBRAS},
        {tOBRA, "EXEOBRAS", &TdmGERA2024::GeraOBRA_EXEOBRAS},
        {tOBRA, "CADOBRAS", &TdmGERA2024::GeraOBRA_CADOBRAS},
        {tBALANCETE, "IDE", &TdmGERA2024::GeraBALANCETE_IDE},
        {tBALANCETE, "FUNDOS", &TdmGERA2024::GeraBALANCETE_FUNDOS},
        {tBALANCETE, "BALANCETE", &TdmGERA2024::GeraBALANCETE_BALANCETE},
        {tBALANCETE, "CONSID", &TdmGERA2024::GeraBALANCETE_CONSID},
    };
    // A row with a null gera is passed over as if it weren't there. The comparison is
    // case-sensitive, so "ide" finds nothing.
    for (const Escritor& e : tabela)
        if (e.gera && e.tipo == tipo && codigo == QLatin1String(e.codigo))
            return e.gera;
    // An unknown pair ends here without an error. The caller has to test for null, since calling
    // through a null member pointer is undefined.
    return nullptr;
}
