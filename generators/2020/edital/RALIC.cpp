// 4.02 RALIC: each tender's notice published in the month that belongs to
// the month's submission (record 10), the works of a works tender (11) and
// their addresses (12), with the process's documents beside the package.
// Unlike 2021: works only (nature 1) when the user asks for works; no
// batches; the BDI always 0; a process without its body or its unit takes
// both from the entity; the works joined by the process's suite number and
// their functions from the budget lines foreseen for it; no works records
// for a price registration; coordinates as degrees, minutes and seconds;
// the link's advice names this module as VORDEL; a log-only run files
// nothing into the submission control.
#include "generators/2020/TdmGera2020.h"
#include "generators/2020/edital/ObrasEdital.h"

#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/DocumentosEdital.h"
#include "generators/common/arquivos/EDITAL/RALIC/ObrasLicitacao.h"

namespace RALIC_2020_ {

using CamposCds::campo;
using ObrasEdital_2020_::F;

// The tenders: purchases and services, works, auctions and trading
// sessions, never a waiver.
QString Modalidades()
{
    return TModuloEdital::SQL_Modalidades_Por_Texto();
}

// Record 10's selection: each notice of the month (:EMPRESA, :INICIO, :FIM)
// once, however many contracts, budgets or works its process joins.
QString Sql(bool apenasObras)
{
    const QString interna =
        QStringLiteral("SELECT ") + ObrasLicitacao::Colunas_Processo_Publicado()
        + QStringLiteral(
            "CL.VALOR, "
            "LPAD(CAST(EXTRACT(MONTH FROM CO.DTORC) AS VARCHAR(2)), 2, '0') "
            "|| CAST(EXTRACT(YEAR FROM CO.DTORC) AS VARCHAR(4)) AS MESEXERREFERENCIA, "
            "CASE WHEN CON.PROPRIO = 'S' AND CON.ESTADUAL = 'S' THEN '4' "
            "WHEN CON.PROPRIO = 'S' AND CON.FEDERAL = 'S' THEN '5' WHEN CON.PROPRIO = 'S' THEN '1' "
            "WHEN CON.ESTADUAL = 'S' THEN '2' WHEN CON.FEDERAL = 'S' THEN '3' ELSE '9' END AS ORIGEMRECURSO")
        + QLatin1String(ObrasEdital_2020_::kProcesso)
        + QStringLiteral("JOIN PUBLICLIC PUB ON PUB.NUMLIC = CL.NUMLIC AND PUB.EDITAL = 'S' ")
        + TModuloGerador::SQL_Da_Base(QStringLiteral("PUB"))
        + QStringLiteral("LEFT JOIN CONTRATOS CON ON CON.NUMLIC = LIC.NLICITACAO ")
        + TModuloGerador::SQL_Da_Base(QStringLiteral("CON"))
        + QStringLiteral("LEFT JOIN CADORC CO ON CO.NUMLIC = CL.NUMLIC AND COALESCE(CO.LIBERADO_TELA, '') = 'L' ")
        + TModuloGerador::SQL_Da_Base(QStringLiteral("CO"))
        + QStringLiteral("LEFT JOIN CADOBRA OB ON OB.NUMLIC = CL.NUMLIC ")
        + TModuloGerador::SQL_Da_Base(QStringLiteral("OB"))
        + QStringLiteral("WHERE CL.EMPRESA = :EMPRESA AND CL.DATAE IS NOT NULL AND ") + Modalidades()
        + QStringLiteral(" AND PUB.DTPUB BETWEEN :INICIO AND :FIM ")
        + (apenasObras ? QStringLiteral("AND COALESCE(CL.ESPECIETCE, '2') = '1' ") : QString())
        + TModuloGerador::SQL_Da_Base({"CL", "LIC"});
    QString colunas;
    for (const char* c :
         {"NROPUBL", "DTPUB", "TIPOCADASTRO", "NROPROCESSO_KWIM", "EXERCICIOLICITACAO", "EXERCICIOHOMOLOGACAO",
          "NROPROCESSOLICITATORIO", "ORGAORESP", "UNIDRESP", "MOTIVOANULA", "CODMODALIDADELICITACAO", "NROEDITAL",
          "EXERCICIOEDITAL", "NATUREZAPROCEDIMENTO", "DTPUBLICACAOEDITALDO", "TIPOLICITACAO", "NATUREZAOBJETO",
          "OBJETO", "REGIMEEXECUCAOOBRAS", "VALOR", "MESEXERREFERENCIA", "ORIGEMRECURSO"})
        colunas += QStringLiteral(", MIN(X.%1) AS %1").arg(QLatin1String(c));
    return QStringLiteral("SELECT X.NUMLIC, X.CODPUBL") + colunas + QStringLiteral(" FROM (") + interna
           + QStringLiteral(") X GROUP BY X.NUMLIC, X.CODPUBL ORDER BY MIN(X.NROPROCESSOLICITATORIO), MIN(X.DTPUB), "
                            "X.NUMLIC, X.CODPUBL");
}

// Record 10 of CdsAux's notice after its checks (both logged on its line).
QString Registro10(TModuloGerador& dm, const TModuloGerador::TResponsavelEdital& r)
{
    TClientDataSet& cds = dm.CdsAux;
    const QString natureza = campo(cds, "NATUREZAOBJETO").trimmed();
    const bool obra = natureza == QLatin1String("1") || natureza == QLatin1String("7");
    const QString regime = obra ? campo(cds, "REGIMEEXECUCAOOBRAS") : QString();
    const QString origem = campo(cds, "ORIGEMRECURSO").trimmed();
    if (obra && regime.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(10) REGIME DE EXECUÇÃO PARA OBRAS E SERVIÇOS DE ENGENHARIA"),
                       QStringLiteral("NÃO INFORMADO OU O PROCESSO NÃO FOI VINCULADO A UMA OBRA. PROCESSO NRO: ")
                           + campo(cds, "NROPROCESSO_KWIM"),
                       QStringLiteral("INFORMAR EM CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE "
                                      "OBRAS"),
                       false});
    if (dm.linkEdital.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(10) LINK DOS DOCUMENTOS DA LICITAÇÃO"), QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("INFORMAR EM MÓDULO VORDEL >> GERADOR CSV >> ABA PARÂMETROS"), false});
    return F("IN", 2, QStringLiteral("10")) + F("TF", 3, r.orgao) + F("ST", 8, r.unidade) + F("ST", 4, QString())
           + F("ST", 4, campo(cds, "EXERCICIOLICITACAO")) + F("ST", 12, campo(cds, "NROPROCESSOLICITATORIO"))
           + F("ST", 1, campo(cds, "TIPOCADASTRO")) + F("ST", 150, campo(cds, "MOTIVOANULA"))
           + F("ST", 1, campo(cds, "CODMODALIDADELICITACAO")) + F("ST", 1, campo(cds, "NATUREZAPROCEDIMENTO"))
           + F("ST", 10, campo(cds, "NROEDITAL")) + F("ST", 4, campo(cds, "EXERCICIOEDITAL"))
           + F("ST", 8, CamposCds::digitosData(cds, "DTPUBLICACAOEDITALDO")) + F("ST", 200, dm.linkEdital)
           + F("ST", 1, campo(cds, "TIPOLICITACAO")) + F("ST", 1, natureza) + F("ST", 500, campo(cds, "OBJETO"))
           + F("ST", 1, regime) + F("VL", 14, CamposCds::valor(cds, "VALOR")) + F("VL", 5, QStringLiteral("0"))
           + F("ST", 6, campo(cds, "MESEXERREFERENCIA")) + F("ST", 1, origem)
           + F("ST", 150, origem == QLatin1String("9") ? QStringLiteral("Outras origens de recurso") : QString());
}

// Works and engineering services, but for a price registration, which has
// no works of its own yet.
bool Com_Obras(TClientDataSet& cds)
{
    return campo(cds, "NATUREZAOBJETO").trimmed() == QLatin1String("1")
           && campo(cds, "NATUREZAPROCEDIMENTO").trimmed() != QLatin1String("2");
}

} // namespace RALIC_2020_

void TdmGera2020::GeraEDITAL_RALIC()
{
    using namespace RALIC_2020_;
    ObrasEdital_2020_::Escrever(*this, {.arquivo = "RALIC",
                                        .sql = Sql(ApenasObras),
                                        .modalidades = Modalidades(),
                                        .tipoProcesso = QString(),
                                        .registro10 = &Registro10,
                                        .documentos = &DocumentosEdital::Licitacao,
                                        .comObras = &Com_Obras});
}
