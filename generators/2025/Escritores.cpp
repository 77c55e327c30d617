// The writers of the 2025 module by generation type and file code.
#include "generators/2025/TdmGERA2025.h"

// Looks up which member function writes the file `codigo` in a run of type `tipo`. It only returns
// the pointer: nothing is written here, and the caller still needs a module object to call it on.
// Both keys are needed because codes repeat between types: IDE stands under five of them, CONSID
// under three.
TdmGERA2025::TEscritor TdmGERA2025::Escritor(int tipo, const QString& codigo)
{
    // One row of the lookup. `codigo` points at a string literal, which lives as long as the
    // program, so the row owns nothing.
    struct Escritor {
        int tipo;
        const char* codigo;
        TEscritor gera;
    };
    // Built once, on the first call, and shared by later ones. No pair of type and code occurs
    // twice, so the order of the rows doesn't affect the result; if a pair were repeated, the
    // earlier row would win.
    static const Escritor tabela[] = {
        {tAM, "IDE", &TdmGERA2025::GeraAM_IDE},
        {tAM, "ORGAO", &TdmGERA2025::GeraAM_ORGAO},
        {tAM, "CONSOR", &TdmGERA2025::GeraAM_CONSOR},
        {tAM, "CONV", &TdmGERA2025::GeraAM_CONV},
        {tAM, "CTB", &TdmGERA2025::GeraAM_CTB},
        {tAM, "CONCIBANC", &TdmGERA2025::GeraAM_CONCIBANC},
        {tAM, "PAREC", &TdmGERA2025::GeraAM_PAREC},
        {tAM, "REC", &TdmGERA2025::GeraAM_REC},
        {tAM, "ARC", &TdmGERA2025::GeraAM_ARC},
        {tAM, "LAO", &TdmGERA2025::GeraAM_LAO},
        {tAM, "AOC", &TdmGERA2025::GeraAM_AOC},
        {tAM, "CONTRATOS", &TdmGERA2025::GeraAM_CONTRATOS},
        {tAM, "EXT", &TdmGERA2025::GeraAM_EXT},
        {tAM, "AEX", &TdmGERA2025::GeraAM_AEX},
        {tAM, "OPS", &TdmGERA2025::GeraAM_OPS},
        {tAM, "AOP", &TdmGERA2025::GeraAM_AOP},
        {tAM, "OBELAC", &TdmGERA2025::GeraAM_OBELAC},
        {tAM, "AOB", &TdmGERA2025::GeraAM_AOB},
        {tAM, "NTF", &TdmGERA2025::GeraAM_NTF},
        {tAM, "CVC", &TdmGERA2025::GeraAM_CVC},
        {tAM, "CAIXA", &TdmGERA2025::GeraAM_CAIXA},
        {tAM, "CUTE", &TdmGERA2025::GeraAM_CUTE},
        {tAM, "EMP", &TdmGERA2025::GeraAM_EMP},
        {tAM, "ANL", &TdmGERA2025::GeraAM_ANL},
        {tAM, "RSP", &TdmGERA2025::GeraAM_RSP},
        {tAM, "LQD", &TdmGERA2025::GeraAM_LQD},
        {tAM, "ALQ", &TdmGERA2025::GeraAM_ALQ},
        {tAM, "PROC", &TdmGERA2025::GeraAM_PROC},
        {tAM, "PARPPS", &TdmGERA2025::GeraAM_PARPPS},
        {tAM, "DCLRF", &TdmGERA2025::GeraAM_DCLRF},
        {tAM, "CRONEM", &TdmGERA2025::GeraAM_CRONEM},
        {tAM, "METAREAL", &TdmGERA2025::GeraAM_METAREAL},
        {tAM, "IDERP", &TdmGERA2025::GeraAM_IDERP},
        {tAM, "CONGE", &TdmGERA2025::GeraAM_CONGE},
        {tAM, "TCE", &TdmGERA2025::GeraAM_TCE},
        {tAM, "DIPR", &TdmGERA2025::GeraAM_DIPR},
        {tAM, "CONSID", &TdmGERA2025::GeraAM_CONSID},
        {tBALANCETE, "IDE", &TdmGERA2025::GeraBALANCETE_IDE},
        {tBALANCETE, "FUNDOS", &TdmGERA2025::GeraBALANCETE_FUNDOS},
        {tBALANCETE, "BALANCETE", &TdmGERA2025::GeraBALANCETE_BALANCETE},
        {tBALANCETE, "CONSID", &TdmGERA2025::GeraBALANCETE_CONSID},
        {tEDITAL, "IDE", &TdmGERA2025::GeraEDITAL_IDE},
        {tEDITAL, "REGLIC", &TdmGERA2025::GeraEDITAL_REGLIC},
        {tEDITAL, "RESPLIC", &TdmGERA2025::GeraEDITAL_RESPLIC},
        {tEDITAL, "PARTLIC", &TdmGERA2025::GeraEDITAL_PARTLIC},
        {tAIP, "IDE", &TdmGERA2025::GeraAIP_IDE},
        {tAIP, "INCPRO", &TdmGERA2025::GeraAIP_INCPRO},
        {tAIP, "INCAMP", &TdmGERA2025::GeraAIP_INCAMP},
        {tAIP, "IUOC", &TdmGERA2025::GeraAIP_IUOC},
        {tAIP, "INCUTE", &TdmGERA2025::GeraAIP_INCUTE},
        {tAIP, "CONSID", &TdmGERA2025::GeraAIP_CONSID},
        {tDCASP, "IDE", &TdmGERA2025::GeraDCASP_IDE},
        {tDCASP, "BO", &TdmGERA2025::GeraDCASP_BO},
        {tDCASP, "BF", &TdmGERA2025::GeraDCASP_BF},
        {tDCASP, "BP", &TdmGERA2025::GeraDCASP_BP},
        {tDCASP, "DVP", &TdmGERA2025::GeraDCASP_DVP},
        {tDCASP, "DFC", &TdmGERA2025::GeraDCASP_DFC},
        {tDCASP, "RPSD", &TdmGERA2025::GeraDCASP_RPSD},
    };
    // The code must match exactly, case included: "ide" finds nothing. For tBALANCETE with
    // "CONSID", the tAM row of the same code is passed over because its type differs, and the
    // search ends at GeraBALANCETE_CONSID. A row with a null writer would count as no match.
    for (const Escritor& e : tabela)
        if (e.gera && e.tipo == tipo && codigo == QLatin1String(e.codigo))
            return e.gera;
    // Null means the pair has no row, as for any code under tIP, tOBRA or tBASICO, so test the
    // result before calling through it.
    return nullptr;
}
