// The opening file ABERLIC as every year that sends it writes it: record 10
// of each process of the submission's publication package with its checks,
// the notice documents, then the batches (11), items (12), items per batch
// (13), quotes (14) and works (20), the coordinates against the
// municipality's range.
#include "generators/common/arquivos/EDITAL/ABERLIC/AberturaEdital.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"

#include "checks/IntervaloCoordenada.h"
#include "core/Funcoes.h"
#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"

#include <bit>
#include <functional>
#include <limits>
#include <optional>
#include <unordered_map>

namespace Abertura_ {

using Abertura::TProcesso;
using CamposCds::campo;

// These three texts tell the user where to fill in what a log entry misses. They hold accented
// letters as UTF-8 bytes, so they must be turned into a QString with fromUtf8; QLatin1String would
// garble them.
const char* const kCadLicitacao = "Informar em: Compras > Cad.Licitação";
const char* const kCadastro = "MÓDULO COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > CADASTRO DE LICITAÇÃO";
const char* const kPublicacoes = "MÓDULO COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > PUBLICAÇÕES";

// The notice publications of the process, in the order of their numbers.
QString Publicacao(const char* tipo, const char* pular)
{
    // A scalar subquery giving one date, null when the process has no such publication. `pular`
    // goes right after FIRST 1: with other-vehicle publications numbered 1, 2 and 3, an empty
    // `pular` gives the date of number 1 and SKIP 1 that of number 2; number 3 is not reported.
    return QStringLiteral("(SELECT FIRST 1 %1 P.DTPUB FROM PUBLICLIC P WHERE P.FK_CADLIC = CL.PK_CADLIC "
                          "AND P.EDITAL = 'S' AND %2 ")
               .arg(QLatin1String(pular), QLatin1String(tipo))
           + TModuloGerador::SQL_Da_Base(QStringLiteral("P")) + QStringLiteral(" ORDER BY P.NROPUBL)");
}

// The record-10 selection of the entity (:EMPRESA); with `apenasObras` only
// works and engineering services and purchases for them. TIPOCADASTRO is the
// process's own registration type, which the older submission control uses:
// its rectification's kind when rectified on or after the notice's
// publication within the process's exercise.
// SQL over CADLIC CL: the profile's adhesion rule.
QString Carona(const TModuloGerador& dm) { return TModuloGerador::SQL_Regra_Carona_Desde(dm.perfil().caronasDesde); }

// Pieces are glued without added blanks: `carona` and the modality condition each stand directly
// against an AND, so they must bring their own blanks, and the year's condicoes10 follows the
// modality condition as it is. The caller binds :EMPRESA. DISTINCT folds rows the joins repeat,
// but a process whose works have two different resource origins still gives two rows, as
// ORIGEMRECURSO is part of the row.
QString GeraEDITAL_ABERLIC_Sql(const Abertura::TRegras& r, const QString& carona, bool apenasObras)
{
    const char* const oficial = "P.TIPOPUBL LIKE '%DIARIO OFICIAL%'";
    // The null test is needed because NOT LIKE on a null type is unknown in SQL, which would drop
    // publications that have no type.
    const char* const outro = "(P.TIPOPUBL IS NULL OR P.TIPOPUBL NOT LIKE '%DIARIO OFICIAL%')";
    // TIPOCADASTRO by example: for ANO 2024 with the notice published on 10/03/2024, a
    // rectification of 15/03/2024 whose type starts with 5 gives 5, or X when no type is stored;
    // one dated 2025, or a process without publication, gives 1. PROCESSOPORLOTE is LOTE only when
    // the judgement is global and no item lacks a batch; one item without a batch makes it GLOBAL.
    // The base conditions of PN and PL belong to their LEFT JOINs: in the WHERE they would drop
    // processes without a portal entry or publication.
    return QStringLiteral(
               "SELECT DISTINCT CL.PK_CADLIC, CL.NUMLIC, PL.CODPUBL, CL.PROCLIC AS NROPROCESSO_KWIM, CL.DTRETIF, "
               "CL.CHAMADAPUB, CASE WHEN CL.HOUVE_RETIF = 'S' AND CL.DTRETIF >= PL.DTPUB "
               "AND CAST(EXTRACT(YEAR FROM CL.DTRETIF) AS VARCHAR(4)) = TRIM(CL.ANO) "
               "THEN COALESCE(NULLIF(SUBSTRING(TRIM(CL.TIPOCADASTRO_TCE) FROM 1 FOR 1), ''), 'X') ELSE '1' END "
               "AS TIPOCADASTRO, CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, CL.ANO AS EXERCICIOLICITACAO, "
               "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.MOTIVO, "
               "CASE WHEN CL.ARTIGO_INCISO LIKE '%14133%' OR CL.ARTIGO_INCISO LIKE '%14.133%' THEN '1' ELSE '2' END "
               "AS LEI_LICITACAO, ")
           + TModuloGerador::SQL_Codigo_Modalidade()
           + QStringLiteral(" AS CODMODALIDADELICITACAO, "
               "CASE WHEN CL.REGISTROPRECO = 'S' THEN '2' ELSE '1' END AS NATUREZAPROCEDIMENTO, "
               "CL.SEQUENCIAFASES_TCE, CL.PROCESSO_DATA AS DTABERTURA, CL.NUMPRO AS NROEDITAL, "
               "CL.ANOMOD AS EXERCICIOEDITAL, PL.DTPUB, PN.DTAALT AS DTPUB_PNCP, PN.LOCATION AS LINK_PNCP, "
               "CL.DTREAL AS DTRECEBIMENTODOC, CL.DTENV AS DTABERTURAENVELOPES, ")
           + QLatin1String(Abertura::kCriterioJulgamento)
           + QStringLiteral(
               "CL.ORCAMENTO_SIGILOSO, CL.VALOR, "
               "CASE WHEN SUBSTRING(OB.FONTE FROM 1 FOR 1) IN ('1', '2', '3', '4', '5') "
               "THEN SUBSTRING(OB.FONTE FROM 1 FOR 1) ELSE '9' END AS ORIGEMRECURSO, "
               "(SELECT COUNT(DISTINCT CP.CODIF) FROM CADPRO CP WHERE CP.NUMLIC = CL.NUMLIC ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CP"))
           + QStringLiteral(
               ") AS NROCONVIDADO, ")
           + QLatin1String(Abertura::kPrazoCriterios)
           + QStringLiteral("CASE WHEN CL.DISCR7 LIKE '%GLOBAL%' AND NOT EXISTS (SELECT 1 FROM CADPROLIC PR "
               "WHERE PR.FK_CADLIC = CL.PK_CADLIC AND PR.LOTELIC IS NULL ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("PR"))
           + QStringLiteral(") THEN 'LOTE' WHEN CL.DISCR7 LIKE '%GLOBAL%' THEN 'GLOBAL' ELSE 'ITEM' END "
                            "AS PROCESSOPORLOTE, "
                            "CL.MICROEMPRESA, CL.DATAE AS DTEDITALCONVITE, ")
           + Publicacao(oficial, "") + QStringLiteral(" AS DTPUBLICACAOEDITALDO, ") + Publicacao(outro, "")
           + QStringLiteral(" AS DTPUBLICACAOEDITALVEICULO1, ") + Publicacao(outro, "SKIP 1")
           + QStringLiteral(" AS DTPUBLICACAOEDITALVEICULO2 "
                            "FROM CADLIC CL "
                            "JOIN CADLICITACAO C ON C.FK_CADLIC = CL.PK_CADLIC "
                            "JOIN MODLICANO MA ON MA.PK_MODLICANO = CL.FK_MODLICANO "
                            "JOIN MODLIC ML ON ML.PK_MODLIC = MA.FK_MODLIC "
                            "LEFT JOIN CADLIC_PNCP PN ON PN.FK_CADLIC = CL.PK_CADLIC ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("PN"))
           + QStringLiteral("LEFT JOIN PUBLICLIC PL ON PL.FK_CADLIC = CL.PK_CADLIC AND PL.EDITAL = 'S' "
                            "AND PL.CODPUBL = (SELECT MAX(P.CODPUBL) FROM PUBLICLIC P "
                            "WHERE P.FK_CADLIC = CL.PK_CADLIC AND P.EDITAL = 'S' ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("P")) + QStringLiteral(") ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("PL"))
           + QStringLiteral("LEFT JOIN CADOBRA OB ON OB.NUMLIC = CL.NUMLIC AND OB.DB = CL.DB "
                            "WHERE CL.EMPRESA = :EMPRESA AND ")
           + QStringLiteral("CL.DATAE IS NOT NULL AND") + carona + QStringLiteral("AND")
           + TModuloGerador::SQL_Modalidade_Licitacao()
           + r.condicoes10
           + (apenasObras ? QStringLiteral("AND COALESCE(CL.ESPECIETCE, '2') IN ('1', '7') ") : QString())
           + TModuloGerador::SQL_Da_Base({"CL", "C", "MA", "ML"})
           + QStringLiteral(" ORDER BY NROPROCESSOLICITATORIO, PK_CADLIC, ORIGEMRECURSO");
}

// The first contact address of the procurement department.
QString Email(TModuloGerador& dm)
{
    // The lowest PK_EMAIL is the first address; with no rows there is none to report. Gera reads
    // it once and repeats it on each record 10.
    dm.Abrir_Consulta(QStringLiteral("SELECT FIRST 1 EMAIL FROM EMAIL ORDER BY PK_EMAIL"), dm.CdsAux8);
    const QString email = campo(dm.CdsAux8, "EMAIL");
    // CdsAux8 is a shared scratch dataset, which Abrir_Controle uses next for its probe, so the
    // text is copied out before closing.
    dm.CdsAux8.Close();
    return email;
}

// The submission's processes, once the entity has some in the submission
// control; the older control's rows of the sequence without a probe.
void Abrir_Controle(TModuloGerador& dm)
{
    // The older control is opened straight away; only the newer tables get the probe below.
    if (dm.Controle_Edital_Antigo()) {
        dm.Abrir_Controle_Edital();
        return;
    }
    // The probe asks only whether the entity has an EDITAL process in any submission of this
    // environment, compared without regard to case or outer blanks. One row is enough to answer,
    // and the number it carries is not used.
    dm.Abrir_Consulta(QStringLiteral("SELECT FIRST 1 r.NUMERO FROM GAVRO_CTRL_REMESSA r "
                                     "JOIN GAVRO_CTRL_PROCESSO p ON p.FK_GAVRO_CTRL_REMESSA = r.PK_GAVRO_CTRL_REMESSA "
                                     "WHERE UPPER(TRIM(r.AMBIENTE)) = UPPER(TRIM(:AMBIENTE)) AND p.ARQUIVO = 'EDITAL' "
                                     "AND r.EMPRESA = :EMPRESA ")
                          + TModuloGerador::SQL_Da_Base(QStringLiteral("r")) + QStringLiteral(" ORDER BY r.NUMERO DESC"),
                      dm.CdsAux8,
                      {{QStringLiteral("AMBIENTE"), Variant(dm.FAmbienteEdital)},
                       {QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}});
    // The answer must be taken before the close, since the rows are gone after it.
    const bool tem = !dm.CdsAux8.IsEmpty();
    dm.CdsAux8.Close();
    // Without processes the control is closed rather than left as it was, so rows of an earlier
    // opening cannot be matched by the loop in Gera.
    if (tem)
        dm.Abrir_Controle_Edital();
    else
        dm.QControleEdital.Close();
}

// A date of the row as a moment; an empty one comes before every date.
qint64 Momento(TClientDataSet& cds, const char* nome)
{
    // The minimum makes comparisons one-sided: an empty date is never later than another, but
    // every filled date is later than an empty one. Callers therefore test the right-hand date for
    // null wherever it may be missing.
    const TField& f = cds.FieldByName(QString::fromLatin1(nome));
    return f.IsNull() ? std::numeric_limits<qint64>::min() : f.AsDateTime().toMSecsSinceEpoch();
}

bool Vazio(TClientDataSet& cds, const char* nome)
{
    // Text made only of blanks counts as empty too.
    return campo(cds, nome).trimmed().isEmpty();
}

// The portal's address of the notice for the public.
QString Link_PNCP(const QString& location)
{
    // Turns the service path stored with the portal entry into the page path. By example,
    // pncp-api/v1/orgaos/123/compras/2024/7 becomes app/editais/123/2024/7. Text with neither part
    // comes back only trimmed, and an empty location stays empty.
    QString link = location.trimmed();
    qsizetype i = link.indexOf(QLatin1String("pncp-api/v1/orgaos"));
    // The 18 is the length of the text searched for, and the 8 below that of "compras/"; changing
    // either text means changing its number, or characters of the address are lost or left behind.
    if (i >= 0)
        link.replace(i, 18, QStringLiteral("app/editais"));
    i = link.indexOf(QLatin1String("compras/"));
    if (i >= 0)
        link.remove(i, 8);
    return link;
}

// The judgement criterion of record 10: one blank for a contest.
QString Criterio_Julgamento(TClientDataSet& cds)
{
    // Code 4 is the contest, for which registro10 also leaves the object's nature empty.
    return campo(cds, "CODMODALIDADELICITACAO") == QLatin1String("4") ? QStringLiteral(" ")
                                                                        : campo(cds, "CRITERIOJULGAMENTO");
}

} // namespace Abertura_

// Checks the row CdsAux stands on and only logs what it finds: it neither moves the dataset nor
// stops the record, which registro10 writes whatever is missing. It reads the selection's columns
// by name, so a column renamed in the record-10 SQL must be renamed here as well.
void Abertura::Verificar_Registro_10(TModuloGerador& dm, const TRegras& r)
{
    using namespace Abertura_;
    TClientDataSet& cds = dm.CdsAux;
    const QString processo = campo(cds, "NROPROCESSO_KWIM");
    const QString naoInformado = QStringLiteral("NÃO INFORMADO.");
    const QString cadastro = QString::fromUtf8(kCadastro);
    const QString publicacoes = QString::fromUtf8(kPublicacoes);
    // A year that leaves ondeLink empty switches this check off, as the same text serves as the
    // place named in the message.
    if (!r.ondeLink.isEmpty() && dm.linkEdital.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(10) LINK DOS DOCUMENTOS DA LICITAÇÃO"), naoInformado,
                       r.ondeLink, false});
    if (campo(cds, "FORMAPAGAMENTO").isEmpty())
        dm.Gravar_Log({QStringLiteral("A forma de pagamento da Licitação: ") + processo, naoInformado,
                       QString::fromUtf8(kCadLicitacao), false});
    if (campo(cds, "PRAZOEXECUCAO").isEmpty())
        dm.Gravar_Log({QStringLiteral("Prazo de Execução da Licitação: ") + processo, naoInformado,
                       QString::fromUtf8(kCadLicitacao), false});
    // Kept as a local only for the label of this one entry; the same date is compared with the
    // notice's date at the end of the checks.
    const QString recebimento = QStringLiteral("Data prevista para recebimento da documentação");
    if (campo(cds, "DTRECEBIMENTODOC").isEmpty())
        dm.Gravar_Log({recebimento, QStringLiteral("Nao Informado para a licitação: ") + processo,
                       QString::fromUtf8(kCadLicitacao), false});
    const QString abertura = QStringLiteral("DATA DE ABERTURA DO PROC. ADMINISTRATIVO");
    if (Vazio(cds, "DTABERTURA"))
        dm.Gravar_Log({abertura, QStringLiteral("NÃO INFORMADO. Processo: ") + processo, cadastro, false});
    if (Vazio(cds, "DTPUBLICACAOEDITALDO"))
        dm.Gravar_Log({QStringLiteral("DATA DE PUBLICAÇÃO DO EDITAL NO DIÁRIO OFICIAL"),
                       QStringLiteral("NÃO INFORMADO. Processo: ") + processo, publicacoes, true});

    // Moments are compared instead of texts, since dates written day first do not sort in time
    // order.
    const qint64 dtAbertura = Momento(cds, "DTABERTURA");
    const qint64 dtEdital = Momento(cds, "DTEDITALCONVITE");
    // Remembered apart from the moment, because the minimum stands for a missing date and should
    // not be taken for a real one.
    const bool comAbertura = !cds.FieldByName(QStringLiteral("DTABERTURA")).IsNull();
    const QString textoAbertura = campo(cds, "DTABERTURA");
    // No null test is needed here: the selection demands CL.DATAE, which is DTEDITALCONVITE, and a
    // missing opening date counts as the minimum and so is never later. Opening on 12/03 with a
    // notice of 10/03 is logged; the same moment on both is not.
    if (dtAbertura > dtEdital)
        dm.Gravar_Log({abertura,
                       QStringLiteral("A DATA DO PROC. ADMINISTRATIVO NÃO PODE SER POSTERIOR A DATA DO EDITAL.  "
                                      "Processo: ")
                           + processo + QStringLiteral(" DATA DE ABERTURA DO PROC. ADM.: ") + textoAbertura
                           + QStringLiteral(", DATA DO EDITAL: ") + campo(cds, "DTEDITALCONVITE"),
                       cadastro, false});
    // Compares the opening date with one publication date and logs when the opening is later.
    // Publications come from optional rows, so a null one must be left out first: as the minimum
    // it would make every opening date look late.
    const auto posteriorA = [&](const char* publicacao, const QString& texto) {
        if (!comAbertura || cds.FieldByName(QString::fromLatin1(publicacao)).IsNull()
            || dtAbertura <= Momento(cds, publicacao))
            return;
        dm.Gravar_Log({abertura,
                       texto + QStringLiteral("  Processo: ") + processo
                           + QStringLiteral(", DATA DE ABERTURA DO PROC. ADM.: ") + textoAbertura
                           + QStringLiteral(", DATA DA PUBLICAÇÃO: ") + campo(cds, publicacao),
                       publicacoes, false});
    };
    posteriorA("DTPUBLICACAOEDITALDO",
               QStringLiteral("A DATA DO PROC. ADMINISTRATIVO NÃO PODE SER POSTERIOR A DATA DE PUBLICAÇÃO DO EDITAL EM "
                              "DIÁRIO OFICIAL."));
    // A vehicle the process does not have gives a null date and is passed over by the lambda, so
    // both can be tried without asking how many there are.
    for (const char* veiculo : {"DTPUBLICACAOEDITALVEICULO1", "DTPUBLICACAOEDITALVEICULO2"})
        posteriorA(veiculo, QStringLiteral("A DATA DO PROC. ADMINISTRATIVO NÃO PODE SER POSTERIOR A DATA DE "
                                           "PUBLICAÇÃO DO EDITAL."));
    // The receipt date needs its null test for the same reason as the publications: an empty one
    // is the minimum and every notice would seem later than it. Its absence already has its own
    // message above.
    if (!cds.FieldByName(QStringLiteral("DTEDITALCONVITE")).IsNull()
        && !cds.FieldByName(QStringLiteral("DTRECEBIMENTODOC")).IsNull()
        && dtEdital > Momento(cds, "DTRECEBIMENTODOC"))
        dm.Gravar_Log({QStringLiteral("DATA DO EDITAL"),
                       QStringLiteral("A DATA DO EDITAL NÃO PODE SER POSTERIOR À DATA DE RECEBIMENTO DA "
                                      "DOCUMENTAÇÃO.  Processo: ")
                           + processo + QStringLiteral(", DATA DO EDITAL: ") + campo(cds, "DTEDITALCONVITE")
                           + QStringLiteral(", DATA DE RECEBIMENTO DA DOCUMENTAÇÃO: ")
                           + campo(cds, "DTRECEBIMENTODOC"),
                       cadastro, false});
}

namespace Abertura_ {


// The processes the opening file reports: dated notice, no adhesion the
// year's rule (`carona`) leaves out, a tendering modality. The works
// selection wants the auction and the reverse auction at the start of the
// modality's name.
// Records 11 to 14 read the processes of every entity of the base: the
// record 10's process picks its rows.
QString Processos(const QString& carona, bool modalidadeNoInicio)
{
    // A condition to follow WHERE or AND: it starts with its own blank and closes with the base
    // conditions of CL, MA and ML, so it needs the aliases that kProcesso introduces. The joined
    // tables' own base conditions are left to each caller.
    return QStringLiteral(" CL.DATAE IS NOT NULL AND") + carona + QStringLiteral("AND")
           + TModuloGerador::SQL_Modalidade_Licitacao(modalidadeNoInicio) + TModuloGerador::SQL_Da_Base({"CL", "MA", "ML"});
}

// The inner joins leave out a process without a yearly modality row; MA and ML must be here
// because the modality condition in Processos reads them.
const char* const kProcesso = " FROM CADLIC CL "
                              "JOIN MODLICANO MA ON MA.PK_MODLICANO = CL.FK_MODLICANO "
                              "JOIN MODLIC ML ON ML.PK_MODLIC = MA.FK_MODLIC ";

// The items of the process with their product.
QString Itens()
{
    // Both joins are inner, so an item whose product is not registered appears in none of the
    // records 12, 13 and 14.
    return QLatin1String(kProcesso)
           + QStringLiteral("JOIN CADPROLIC CP ON CP.FK_CADLIC = CL.PK_CADLIC "
                            "JOIN CADEST CE ON CE.PK_CADEST = CP.FK_CADEST ");
}

// The court's product code when one is filled in, otherwise the system's own; TRIM with NULLIF
// makes a code of blanks count as none. Needs the alias CE, thus a statement built on Itens.
const char* const kCodItem = "COALESCE(NULLIF(TRIM(CE.CADPROTCE), ''), CE.CADPRO)";
// The batch is the second group of four characters: LOTELIC 00120003 gives 0003. A text shorter
// than five characters gives an empty batch, which registro13 checks for.
const char* const kLote = "SUBSTRING(CP.LOTELIC FROM 5 FOR 4)";
// Batches are reported only for processes judged globally: records 11 and 13 demand this
// condition, while records 14 and 20 leave the batch null without it.
const char* const kPorLote = "CL.DISCR7 LIKE '%GLOBAL%'";

// One works selection of record 20: the address from the works row or from
// each of its further addresses.
QString Obras(const QString& carona, bool enderecos)
{
    // Abrir_Detalhes joins both forms with UNION, so they must give the same columns in the same
    // order, and its ORDER BY names them by position, up to 24. A column added or moved here
    // shifts those numbers and has to be followed there.
    const QString e = enderecos ? QStringLiteral("OE.") : QStringLiteral("OB.");
    const QString endereco = enderecos ? QStringLiteral("OE.ENDERECO AS LOGRADOURO, OE.NUMERO")
                                       : QStringLiteral("OB.LOCALIZACAO AS LOGRADOURO, OB.RUA_NUMERO AS NUMERO");
    // Street, number, district, city and coordinates change source with `e`, but the postal code
    // is the works row's in both forms. A blank initial coordinate falls back on the final one.
    // The batch is the item's, then the works', and null unless the process is judged globally.
    // The budget line is found by the first filled FICHA of CF, CD and CP; as that join is a left
    // one, works without it still come, with empty function and subfunction.
    return QStringLiteral("SELECT '20' AS TIPOREGISTRO, CL.NUMLIC, CL.PK_CADLIC, OB.NUMERO AS NROOBRA, "
                          "OB.TIPO_TCE AS CLASSEOBJETO, OB.TIPOATIV_TCE AS TIPOATIV, OB.DESCRATIV_TCE AS DESCRATIV, "
                          "DD.FUNCAO AS CODFUNCAO, DD.SUBFUNCAO AS CODSUBFUNCAO, OB.BEMPUBLICO_TCE AS CODBEMPUBLICO, "
                          "CASE WHEN ")
           + QLatin1String(kPorLote)
           + QStringLiteral(" THEN SUBSTRING(COALESCE(LT.LOTELIC, OB.LOTELIC) FROM 5 FOR 4) END AS NROLOTE, "
                            "OB.REG_EXEC_OBRA_TCE, OB.PERC_BDI AS BDI, EXTRACT(MONTH FROM CO.DTORC) AS MESREFORC, "
                            "EXTRACT(YEAR FROM CO.DTORC) AS EXERCICIOREFORC, CL.FLG_TABELA_REF, ")
           + endereco + QStringLiteral(", ") + e + QStringLiteral("BAIRRO, ") + e
           + QStringLiteral("COMPLEMENTO AS DISTRITO, ") + e
           + QStringLiteral("CIDADE AS MUNICIPIO, OB.CEP, COALESCE(NULLIF(TRIM(") + e
           + QStringLiteral("LAT_INICIAL), ''), ") + e
           + QStringLiteral("LAT_FINAL) AS LATITUDE, COALESCE(NULLIF(TRIM(") + e
           + QStringLiteral("LONG_INICIAL), ''), ") + e + QStringLiteral("LONG_FINAL) AS LONGITUDE ")
           + QLatin1String(kProcesso)
           + QStringLiteral("JOIN CADLICITACAO LC ON LC.FK_CADLIC = CL.PK_CADLIC "
                            "LEFT JOIN CADPROLIC CP ON CP.FK_CADLIC = CL.PK_CADLIC ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CP"))
           + QStringLiteral("LEFT JOIN CADPROLIC_DETALHE CD ON CD.FK_CADPROLIC = CP.PK_CADPROLIC ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CD"))
           + QStringLiteral("LEFT JOIN CADPROLIC_DETALHE_FIC CF ON CF.NUMLIC = CP.NUMLIC AND CF.ITEM = CP.ITEM "
                            "AND CF.DB = CP.DB ")
           + QStringLiteral("JOIN CADOBRA OB ON OB.DB = CL.DB AND (OB.NUMLIC = CL.NUMLIC OR OB.PROCLIC = CL.PROCLIC) "
                            "LEFT JOIN CADLOTELIC LT ON LT.PK_CADLOTELIC = CP.FK_CADLOTELIC ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("LT"))
           + QStringLiteral("LEFT JOIN DESDIS DD ON DD.FICHA = COALESCE(CF.FICHA, CD.FICHA, CP.FICHA) AND DD.DB = CL.DB "
                            "JOIN ICADORC IC ON IC.PK_ICADORC = CP.FK_ICADORC "
                            "JOIN CADORC CO ON CO.PK_CADORC = IC.FK_CADORC ")
           + (enderecos ? QStringLiteral("JOIN CADOBRA_ENDERECOS OE ON OE.FK_CADOBRA = OB.PK_CADOBRA ") : QString())
           + QStringLiteral("WHERE CL.EMPRESA = :EMPRESA AND") + Processos(carona, true)
           + TModuloGerador::SQL_Da_Base({"LC", "OB", "IC", "CO"})
           + (enderecos ? TModuloGerador::SQL_Da_Base(QStringLiteral("OE")) : QString());
}

// The rows of one process in the selection's order: the dataset indexed on
// PK_CADLIC, so each process finds its own rows without a pass over all.
void Linhas_Processo(TClientDataSet& cds, qint64 chave, const std::function<void()>& porLinha)
{
    // A selection that is not open counts as one without rows. registro20 relies on this, since
    // its field lookups exist only for an open works dataset.
    if (!cds.Active())
        return;
    // The index is set on the first process only; later calls find it in place and go straight to
    // the search.
    if (cds.IndexFieldNames() != QLatin1String("PK_CADLIC"))
        cds.setIndexFieldNames(QStringLiteral("PK_CADLIC"));
    // FindKey leaves the cursor on the first row of the key, and a process without rows of this
    // kind simply writes none.
    if (!cds.FindKey({Variant(chave)}))
        return;
    // The field reads whatever row the cursor is on, so the loop ends at the first row of another
    // process: with keys 7, 7, 9 a search for 7 calls twice and stops at 9. The callback must not
    // move the dataset, or rows would be skipped or repeated.
    const TField& processo = cds.FieldByName(QStringLiteral("PK_CADLIC"));
    for (; !cds.Eof() && processo.AsLargeInt() == chave; cds.Next())
        porLinha();
}

// A works activity type as the court takes it: two digits.
QString Tipo_Atividade(const QString& tipo)
{
    // Type 7 becomes 07 and 12 stays 12. An empty type stays empty, since padding would turn it
    // into 00, a type nobody entered. The padding also lets registro20 compare with the two-digit
    // 99.
    const QString t = tipo.trimmed();
    return t.isEmpty() ? t : t.rightJustified(2, QLatin1Char('0'));
}

// Ends with an arrow and a blank, so that each message can append the tab and the field to fill
// in.
const char* const kObras = "INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> "
                           "CADASTRO DE OBRAS >> ";

// The works selection's fields, looked up once for the file: record 20 reads
// them on every works line.
struct CamposObra {
    // The dataset must already be open, as the fields are bound here once and for all.
    // Initialisers stand in the order of the declarations below, which is the order in which C++
    // runs them.
    explicit CamposObra(TClientDataSet& cds)
        : obra(cds.FieldByName(QStringLiteral("NROOBRA"))), classe(cds.FieldByName(QStringLiteral("CLASSEOBJETO"))),
          tipo(cds.FieldByName(QStringLiteral("TIPOATIV"))), descricao(cds.FieldByName(QStringLiteral("DESCRATIV"))),
          funcao(cds.FieldByName(QStringLiteral("CODFUNCAO"))),
          subfuncao(cds.FieldByName(QStringLiteral("CODSUBFUNCAO"))),
          bemPublico(cds.FieldByName(QStringLiteral("CODBEMPUBLICO"))),
          regime(cds.FieldByName(QStringLiteral("REG_EXEC_OBRA_TCE"))), bdi(cds.FieldByName(QStringLiteral("BDI"))),
          mes(cds.FieldByName(QStringLiteral("MESREFORC"))), ano(cds.FieldByName(QStringLiteral("EXERCICIOREFORC"))),
          logradouro(cds.FieldByName(QStringLiteral("LOGRADOURO"))), cep(cds.FieldByName(QStringLiteral("CEP"))),
          latitude(cds.FieldByName(QStringLiteral("LATITUDE"))),
          longitude(cds.FieldByName(QStringLiteral("LONGITUDE"))),
          municipio(cds.FieldByName(QStringLiteral("MUNICIPIO"))), lote(cds.FieldByName(QStringLiteral("NROLOTE"))),
          tabelaReferencia(cds.FieldByName(QStringLiteral("FLG_TABELA_REF"))),
          numero(cds.FieldByName(QStringLiteral("NUMERO"))), bairro(cds.FieldByName(QStringLiteral("BAIRRO"))),
          distrito(cds.FieldByName(QStringLiteral("DISTRITO")))
    {
    }
    // References follow the dataset's cursor, so one object serves every row. The field objects
    // must outlive it: the works dataset may not be opened anew while it is in use.
    const TField &obra, &classe, &tipo, &descricao, &funcao, &subfuncao, &bemPublico, &regime, &bdi, &mes, &ano,
        &logradouro, &cep, &latitude, &longitude, &municipio, &lote, &tabelaReferencia, &numero, &bairro, &distrito;

    // The BDI amount's text, formatted again only for another amount: the
    // lines of a works repeat it.
    const QString& Bdi() const
    {
        // The bits are compared rather than the numbers, which makes an unchanged value match
        // exactly. The flag is needed because the bits of 0.0 are 0, the initial m_bdi: without it
        // a first BDI of zero would return the empty initial text. Null is the caller's to test
        // beforehand, which registro20 does.
        const quint64 v = std::bit_cast<quint64>(bdi.AsFloat());
        if (!m_bdiLido || v != m_bdi) {
            m_textoBdi = CamposCds::valor(bdi);
            m_bdi = v;
            m_bdiLido = true;
        }
        return m_textoBdi;
    }

private:
    // Mutable because Bdi is const and registro20 holds the object by const reference; the cache
    // changes no value a caller can see.
    mutable bool m_bdiLido = false;
    mutable quint64 m_bdi = 0;
    mutable QString m_textoBdi;
};

// The detail records of one process, with the values its record 10 worked
// out; the registration checks' connections stay open to the file's end.
struct Detalhe {
    // Gravar_Detalhes fills this aggregate by position, so the members from here to `cidade` must
    // keep their order or its initialiser must change with them. One object lives for one process.
    TModuloGerador& dm;
    const TProcesso& p;
    TClientDataSet& obras;
    // Null when the works selection is not open; only registro20 reads it, and it then never runs.
    const CamposObra* camposObra;
    // A reference to the holder owned by Gera's caller, passed on to each coordinate check so what
    // one check leaves there is at hand for the next process too.
    std::shared_ptr<void>& verificacoesMantidas;
    Abertura::TForaDoIntervalo foraDoIntervalo;
    // The client record's municipality: its IBGE code and name.
    QString ibge, cidade;
    // The fields after the record type, the same on every line of the
    // process, and the line being built (its room kept from line to line).
    QString processo, linha;
    // Records 11 to 14's fields, each looked up at its first line of the
    // process (a process has many items), and whether its modality is an
    // auction.
    enum Item { k11Lote, k11Descricao, k12Item, k12Numero, k13Lote, k13Item, k14Valor, k14Modalidade, k14Lote,
                // kItens comes last and so counts the entries above it; it sizes the array below,
                // and a new field has to be added before it.
                k14Item, k14Data, k14Quantidade, kItens };
    const TField* itens[kItens] = {};
    // Empty until the first quote line of the process has been read, which tells "not asked yet"
    // from "not an auction".
    std::optional<bool> leilao = std::nullopt;
    const TField& item(Item i, TClientDataSet& cds, const char* nome)
    {
        // The slot alone decides what comes back: `cds` and `nome` are used on the first call and
        // ignored afterwards. Each enumerator must therefore always be asked for with the same
        // dataset and column.
        if (!itens[i])
            itens[i] = &cds.FieldByName(QLatin1StringView(nome));
        return *itens[i];
    }

    void erro(const QString& c, const QString& d, const QString& r) { dm.Gravar_Log({c, d, r, false}); }
    void poe(QStringView tipo, int largura, const QString& valor) { Formata_Campo(linha, tipo, largura, valor); }
    // Starts a line of record 20, which has no field table. The five process fields are formatted
    // once, on the first line, and copied to the others; the record type is written before them,
    // as it comes first on the line.
    void inicio(const QString& registro)
    {
        if (processo.isEmpty()) {
            Formata_Campo(processo, u"TF", 3, p.orgao);
            Formata_Campo(processo, u"ST", 8, p.unidade);
            Formata_Campo(processo, u"ST", 4, p.unidadeConsorcio);
            Formata_Campo(processo, u"ST", 4, p.exercicio);
            Formata_Campo(processo, u"ST", 16, p.nroProcesso);
        }
        // Resizing to zero empties the text but keeps its capacity, so the next line needs no new
        // allocation.
        linha.resize(0);
        poe(u"TF", 2, registro);
        linha += processo;
    }
    // Fields 1 to 6 of records 11 to 14.
    Abertura::TValores valores(const char* registro) const
    {
        // Each record then fills only its own members; those left out are empty texts.
        return {.registro = QLatin1String(registro),
                .orgao = p.orgao,
                .unidade = p.unidade,
                .unidadeConsorcio = p.unidadeConsorcio,
                .exercicio = p.exercicio,
                .processo = p.nroProcesso};
    }
    void grava(const Abertura::TTabela& tabela, const Abertura::TValores& v)
    {
        // The line is built anew each time, so records 11 to 14 can share the buffer with record
        // 20.
        linha.resize(0);
        Formata_Registro(linha, tabela, v);
        dm.Gravar_Linha(linha);
    }
    void registro11();
    void registro12();
    void registro13();
    void registro14();
    void registro20();
};

// The process records of the file; record 10 keeps the process and its
// registration type for the documents and the detail records.
struct Escritor {
    // Filled by position in Gera: the module, the year's rules, the e-mail address, and then an
    // empty process and type, which registro10 sets for each row.
    TModuloGerador& dm;
    const Abertura::TRegras& r;
    QString email;
    // The values of the last record 10 written. Gera hands them to the documents and the details,
    // so registro10 has to run before both.
    TProcesso p;
    QString tipo;
    // CdsAux's fields, each looked up at its first process of the file, and
    // the line being built (its room kept from process to process).
    std::unordered_map<const char*, const TField*> campos = {};
    QString linha = {};
    const TField& campo(const char* nome)
    {
        // The map is keyed by the pointer of the literal, not by its characters: equal names at
        // two places may take two entries, which costs one more lookup and nothing else. Names
        // must be literals, as a buffer reused for another name would return the first name's
        // field. The fields belong to CdsAux, which must stay open as it is for the writer's whole
        // life.
        const TField*& f = campos[nome];
        if (!f)
            f = &dm.CdsAux.FieldByName(QLatin1StringView(nome));
        return *f;
    }
    QString texto(const char* nome) { return campo(nome).AsString(); }
    void registro10();
};

// Record 10 of CdsAux's process, located in QControleEdital.
void Escritor::registro10()
{
    TClientDataSet& cds = dm.CdsAux;
    // Starting from an empty process keeps a value of the previous row from reaching this one.
    p = TProcesso();
    p.pkCadlic = texto("PK_CADLIC");
    p.numlic = texto("NUMLIC");
    p.processoKwim = texto("NROPROCESSO_KWIM");
    p.exercicio = texto("EXERCICIOLICITACAO");
    p.nroProcesso = texto("NROPROCESSOLICITATORIO");
    // The responsible body and unit are resolved once here and kept in the process, so record 10,
    // the details and the document names all carry the same codes.
    const auto responsavel = dm.Responsavel_Edital(texto("ORGAORESP"), texto("UNIDRESP"), p.exercicio);
    p.orgao = responsavel.orgao;
    p.unidade = responsavel.unidade;
    p.unidadeConsorcio = responsavel.unidadeConsorcio;
    const QString modalidade = texto("CODMODALIDADELICITACAO");
    const bool concurso = modalidade == QLatin1String("4");
    // An empty nature for a contest also has effects later on: Documentos looks for no works
    // documents and registro20 sends no execution regime, since both compare it with 1.
    p.naturezaObjeto = concurso ? QString() : texto("NATUREZAOBJETO");
    p.criterioAdjudicacao = texto("CRITERIOADJUDICACAO");
    // The year's own rule gives the registration type, which decides below whether the reason is
    // sent and later which documents go along.
    tipo = r.tipoCadastro(dm, cds);
    const QString lei = texto("LEI_LICITACAO");
    QString disputa;
    // The dispute mode is sent only under law code 1, the one given when the legal basis names
    // 14133. The stored mode is recoded: 1 becomes 3, 2 stays 2, and everything else, empty
    // included, becomes 1. Under code 2 the text stays empty.
    if (lei == QLatin1String("1")) {
        const QString modo = texto("MODO_DISPUTA_PE").trimmed();
        disputa = modo == QLatin1String("1")   ? QStringLiteral("3")
                  : modo == QLatin1String("2") ? QStringLiteral("2")
                                               : QStringLiteral("1");
    }
    const QString origem = texto("ORIGEMRECURSO");

    // Run before the values are put together, but independent of them: the record is written
    // whatever was logged.
    Abertura::Verificar_Registro_10(dm, r);

    // Some values depend on others. The reason goes only with a type other than 1. A public call
    // gives nature 3 even when the process is a price registration. The number of invited bidders
    // is sent for modality 1, otherwise a blank. The portal date keeps its first ten characters,
    // so a time after it falls off. MICROEMPRESA gives 2 only when it is 0, so an empty one gives
    // 1. The year's table picks which of these values its layout sends.
    const Abertura::TValores v{
        .registro = QStringLiteral("10"),
        .tipoCadastro = tipo,
        .lei = lei,
        .orgao = p.orgao,
        .unidade = p.unidade,
        .unidadeConsorcio = p.unidadeConsorcio,
        .exercicio = p.exercicio,
        .processo = p.nroProcesso,
        .motivo = tipo != QLatin1String("1") ? texto("MOTIVO") : QString(),
        .modalidade = modalidade,
        .natureza = texto("CHAMADAPUB") == QLatin1String("S") ? QStringLiteral("3") : texto("NATUREZAPROCEDIMENTO"),
        .fases = texto("SEQUENCIAFASES_TCE").trimmed().left(1),
        .dataAbertura = texto("DTABERTURA"),
        .nroEdital = texto("NROEDITAL"),
        .exercicioEdital = texto("EXERCICIOEDITAL"),
        .dataPublicacao = texto("DTPUB"),
        .link = dm.linkEdital,
        .dataPncp = texto("DTPUB_PNCP").left(10),
        .linkPncp = Link_PNCP(texto("LINK_PNCP")),
        .dataRecebimento = texto("DTRECEBIMENTODOC"),
        .dataEnvelopes = texto("DTABERTURAENVELOPES"),
        .criterioJulgamento = Criterio_Julgamento(cds),
        .disputa = disputa,
        .naturezaObjeto = p.naturezaObjeto,
        .objeto = texto("OBJETO"),
        .orcamentoSigiloso = texto("ORCAMENTO_SIGILOSO") == QLatin1String("S") ? QStringLiteral("2") : QStringLiteral("1"),
        .valor = CamposCds::valor(campo("VALOR")),
        .origem = origem,
        .outraOrigem = origem == QLatin1String("9") ? QStringLiteral("Outras origens de recurso") : QString(),
        .nroConvidado = modalidade == QLatin1String("1") ? texto("NROCONVIDADO") : QStringLiteral(" "),
        .prazoTipo = texto("PRAZOEXTP") == QLatin1String("M") ? QStringLiteral("2") : QStringLiteral("1"),
        .prazo = texto("PRAZOEXECUCAO"),
        .formaPagamento = texto("FORMAPAGAMENTO"),
        .criterioAceitabilidade = texto("CRITERIOACEITABILIDADE"),
        .criterioAdjudicacao = p.criterioAdjudicacao,
        .outroCriterio = p.criterioAdjudicacao == QLatin1String("3") ? texto("CRITERIOACEITABILIDADE") : QString(),
        .porLote = texto("PROCESSOPORLOTE").trimmed() == QLatin1String("LOTE") ? QStringLiteral("1") : QStringLiteral("2"),
        .microempresa = texto("MICROEMPRESA") != QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("2"),
        .email = email};
    // The table is the year's, as record 10 is the one whose layout comes through the rules;
    // records 11 to 14 use the tables below.
    linha.resize(0);
    Formata_Registro(linha, *r.registro10, v);
    dm.Gravar_Linha(linha, true);
    ++dm.Contador;
    // Marked only once the line has been written, while the control still stands on the process
    // that Gera located.
    dm.Marcar_Controle();
}


} // namespace Abertura_

// Each selection is read once for the whole file and Linhas_Processo then picks out every
// process's rows. CdsAux1 to CdsAux4 and `obras` thus stay occupied until the last process is
// written: nothing called in between, the year's document rule included, may open another query in
// them. Only the works are limited to the entity.
void Abertura::Abrir_Detalhes(TModuloGerador& dm, const QString& carona, TClientDataSet& obras)
{
    using namespace Abertura_;
    const QString codItem = QLatin1String(kCodItem);
    const QString lote = QLatin1String(kLote);
    // Record 11: the batches of a process by batch.
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT CL.PK_CADLIC, ") + lote
                          + QStringLiteral(" AS NROLOTE, LT.DESCR AS DESCLOTE") + QLatin1String(kProcesso)
                          + QStringLiteral("JOIN CADPROLIC CP ON CP.FK_CADLIC = CL.PK_CADLIC "
                                           "LEFT JOIN CADLOTELIC LT ON LT.FK_CADLIC = CL.PK_CADLIC "
                                           "AND LT.PK_CADLOTELIC = CP.FK_CADLOTELIC ")
                          + TModuloGerador::SQL_Da_Base(QStringLiteral("LT")) + QStringLiteral("WHERE CP.LOTELIC IS NOT NULL AND ")
                          + QLatin1String(kPorLote) + QStringLiteral(" AND") + Processos(carona, false)
                          + TModuloGerador::SQL_Da_Base(QStringLiteral("CP")) + QStringLiteral(" ORDER BY 1, 2"),
                      dm.CdsAux1);
    // Record 12: the items; the item number is that of the product's first row.
    dm.Abrir_Consulta(QStringLiteral("SELECT CL.PK_CADLIC, ") + codItem
                          + QStringLiteral(" AS CODITEM, CP.CADPRO, (SELECT FIRST 1 X.ITEM_AG FROM CADPROLIC X "
                                           "WHERE X.NUMLIC = CL.NUMLIC AND X.CADPRO = CP.CADPRO AND X.DB = CL.DB "
                                           "ORDER BY X.ITEM, X.PK_CADPROLIC) AS NROITEM")
                          + Itens() + QStringLiteral("WHERE") + Processos(carona, false) + TModuloGerador::SQL_Da_Base({"CP", "CE"})
                          + QStringLiteral(" GROUP BY CL.PK_CADLIC, CL.NUMLIC, CL.DB, ") + codItem
                          + QStringLiteral(", CP.CADPRO ORDER BY 1, 4, 2"),
                      dm.CdsAux2);
    // Record 13: the items of each batch.
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT CL.PK_CADLIC, ") + lote + QStringLiteral(" AS NROLOTE, ")
                          + codItem + QStringLiteral(" AS CODITEM") + Itens()
                          + QStringLiteral("WHERE CP.LOTELIC IS NOT NULL AND ") + QLatin1String(kPorLote)
                          + QStringLiteral(" AND") + Processos(carona, false) + TModuloGerador::SQL_Da_Base({"CP", "CE"})
                          + QStringLiteral(" ORDER BY 1, 2, 3"),
                      dm.CdsAux3);
    // Record 14: the quotes, the quantities summed per unit value.
    const QString loteGlobal = QStringLiteral("CASE WHEN ") + QLatin1String(kPorLote) + QStringLiteral(" THEN ") + lote
                              + QStringLiteral(" END");
    // Rows with the same quote, product, batch and unit value become one, their quantities added:
    // 10 and 5 units at 2.50 give one line of 15, while 5 units at 2.60 stay a line of their own.
    // The batch expression must be the same text in the column list and in GROUP BY, hence the
    // shared local.
    dm.Abrir_Consulta(QStringLiteral("SELECT CL.PK_CADLIC, ") + loteGlobal + QStringLiteral(" AS NROLOTE, ") + codItem
                          + QStringLiteral(" AS CODITEM, CP.CADPRO, CO.PK_CADORC, CO.NUMORC, CO.DTORC AS DTCOTACAO, "
                                           "CP.VAMED1 AS VLITEM, ML.DESCMODLEI, SUM(CP.QUAN1) AS QUANTIDADE")
                          + Itens()
                          + QStringLiteral("JOIN ICADORC IC ON IC.PK_ICADORC = CP.FK_ICADORC "
                                           "JOIN CADORC CO ON CO.PK_CADORC = IC.FK_CADORC WHERE")
                          + Processos(carona, false) + TModuloGerador::SQL_Da_Base({"CP", "CE", "IC", "CO"})
                          + QStringLiteral(" GROUP BY CL.PK_CADLIC, ") + loteGlobal + QStringLiteral(", ") + codItem
                          + QStringLiteral(", CP.CADPRO, CO.PK_CADORC, CO.NUMORC, CO.DTORC, CP.VAMED1, ML.DESCMODLEI "
                                           "ORDER BY 1, 2, 3, 7, 5, 8"),
                      dm.CdsAux4);
    // Record 20: the works with their own address and each further one; a row
    // repeated through the items, their budget lines or a second address
    // comes once.
    dm.Abrir_Consulta(Obras(carona, false) + QStringLiteral(" UNION ") + Obras(carona, true)
                          + QStringLiteral(" ORDER BY 1, 2, 4, 17, 18, 19, 20, 21, 22, 23, 24, 11, 8, 9, 14, 15, 5, "
                                           "6, 7, 10, 12, 13, 16"),
                      obras, {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}});
}

namespace Abertura_ {

// Writes the details grouped by record type: all of the process's batches first, then items, items
// per batch, quotes and works.
void Gravar_Detalhes(TModuloGerador& dm, const TProcesso& p, TClientDataSet& obras, const CamposObra* camposObra,
                     std::shared_ptr<void>& verificacoes, Abertura::TForaDoIntervalo foraDoIntervalo)
{
    bool numero = false;
    // The key is searched as a number, so an empty or non-numeric one cannot be looked up, and
    // zero would be searched as if it were a process.
    const qint64 chave = p.pkCadlic.trimmed().toLongLong(&numero);
    if (!numero)
        return;
    // Without a client record the municipality stays empty: the range test of the coordinates is
    // then left out and a works row without a city sends none.
    const bool cliente = DM && DM->CadCli;
    Detalhe e{dm,
              p,
              obras,
              camposObra,
              verificacoes,
              foraDoIntervalo,
              cliente ? DM->CadCli->Cidade_IBGE() : QString(),
              cliente ? DM->CadCli->CIDADE() : QString(),
              {},
              {}};
    Linhas_Processo(dm.CdsAux1, chave, [&] { e.registro11(); });
    Linhas_Processo(dm.CdsAux2, chave, [&] { e.registro12(); });
    Linhas_Processo(dm.CdsAux3, chave, [&] { e.registro13(); });
    Linhas_Processo(dm.CdsAux4, chave, [&] { e.registro14(); });
    Linhas_Processo(obras, chave, [&] { e.registro20(); });
}

} // namespace Abertura_

// The entry for a caller that writes the details of a single process: it looks up the works fields
// for that call alone. Gera goes to the inner function instead, to bind them once for the file.
// Abrir_Detalhes has to come first in either case.
void Abertura::Gravar_Detalhes(TModuloGerador& dm, const TProcesso& p, TClientDataSet& obras,
                               std::shared_ptr<void>& verificacoes, TForaDoIntervalo foraDoIntervalo)
{
    std::optional<Abertura_::CamposObra> campos;
    if (obras.Active())
        campos.emplace(obras);
    Abertura_::Gravar_Detalhes(dm, p, obras, campos ? &*campos : nullptr, verificacoes, foraDoIntervalo);
}

void Abertura_::Detalhe::registro11()
{
    TClientDataSet& cds = dm.CdsAux1;
    Abertura::TValores v = valores("11");
    v.lote = item(k11Lote, cds, "NROLOTE").AsString();
    v.dscLote = item(k11Descricao, cds, "DESCLOTE").AsString();
    // A missing description is logged and the batch is still written, with that field empty.
    if (v.dscLote.trimmed().isEmpty())
        erro(QStringLiteral("(11) DESCRIÇÃO DO LOTE"),
             QStringLiteral("NÃO INFORMADO. Processo: ") + p.processoKwim + QStringLiteral(". Lote: ") + v.lote,
             QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÕES >> FASES DA LICITAÇÃO >> LOTES"));
    grava(Abertura::kRegistro11(), v);
}

void Abertura_::Detalhe::registro12()
{
    TClientDataSet& cds = dm.CdsAux2;
    Abertura::TValores v = valores("12");
    // The product code can come from either of two columns, so it goes through Somente_Numeros
    // here. Records 13 and 14 treat it the same way, which keeps one product's code equal across
    // the three records.
    v.codItem = Somente_Numeros(item(k12Item, cds, "CODITEM").AsString());
    v.nroItem = item(k12Numero, cds, "NROITEM").AsString();
    grava(Abertura::kRegistro12(), v);
}

void Abertura_::Detalhe::registro13()
{
    TClientDataSet& cds = dm.CdsAux3;
    Abertura::TValores v = valores("13");
    v.lote = item(k13Lote, cds, "NROLOTE").AsString();
    // The selection only demands that LOTELIC is not null; a short one still gives an empty batch,
    // and an item without a batch has no place in this record.
    if (v.lote.trimmed().isEmpty())
        return;
    v.codItem = Somente_Numeros(item(k13Item, cds, "CODITEM").AsString());
    grava(Abertura::kRegistro13(), v);
}

void Abertura_::Detalhe::registro14()
{
    TClientDataSet& cds = dm.CdsAux4;
    Abertura::TValores v = valores("14");
    // Adjudication criterion 2 sends a zero unit value in place of the quoted one. The criterion
    // comes from record 10 of the same process.
    v.valorUnitario = p.criterioAdjudicacao == QLatin1String("2")
                          ? Formata_Valor(0, 4)
                          : Formata_Valor(item(k14Valor, cds, "VLITEM").AsFloat(), 4);
    // An auction sells: its item value is the minimum price of the goods.
    // The modality is the process's, the same on each of its lines.
    if (!leilao)
        leilao = item(k14Modalidade, cds, "DESCMODLEI").AsString().toUpper().contains(QLatin1String("LEIL"));
    // The value moves instead of being copied: an item at 12.50 in an auction sends 12.50 as the
    // minimum price and zero as the unit value. In other modalities valorMinimo stays empty. This
    // has to follow the criterion above, so an auction under criterion 2 sends zero in both.
    if (*leilao) {
        v.valorMinimo = v.valorUnitario;
        v.valorUnitario = QStringLiteral("0,00");
    }
    v.lote = item(k14Lote, cds, "NROLOTE").AsString();
    v.codItem = Somente_Numeros(item(k14Item, cds, "CODITEM").AsString());
    v.dataCotacao = Regional::DateToStr(item(k14Data, cds, "DTCOTACAO").AsDate());
    v.quantidade = Formata_Valor(item(k14Quantidade, cds, "QUANTIDADE").AsFloat(), 4);
    grava(Abertura::kRegistro14(), v);
}

void Abertura_::Detalhe::registro20()
{
    // Not null here: the method is called only for rows of an open works dataset, and for such a
    // dataset the fields were bound.
    const CamposObra& c = *camposObra;
    // Inside this method `obras` is this text and hides the dataset member of the same name. Being
    // static, it is converted once and can be used by the lambdas without a capture.
    static const QString obras = QString::fromUtf8(kObras);
    const QString obra = c.obra.AsString();
    const QString classe = c.classe.AsString();
    const QString tipo = Tipo_Atividade(c.tipo.AsString());
    // At most one of the three pairs is filled, by the class of the object: class 2 with type 7
    // sends 07 as the service type and leaves the other pairs empty. Any other class leaves all
    // six empty.
    QString tipoObra, descricaoObra, tipoServico, descricaoServico, tipoEspecial, descricaoEspecial;
    if (classe == QLatin1String("1")) {
        tipoObra = tipo;
        // For class 1 the description of type 99 is a fixed text; classes 2 and 3 send the one
        // typed in the works record. For other types no description goes along.
        if (tipo == QLatin1String("99"))
            descricaoObra = QStringLiteral("Outras atividades da obra");
    } else if (classe == QLatin1String("2")) {
        tipoServico = tipo;
        if (tipo == QLatin1String("99"))
            descricaoServico = c.descricao.AsString();
    } else if (classe == QLatin1String("3")) {
        tipoEspecial = tipo;
        if (tipo == QLatin1String("99"))
            descricaoEspecial = c.descricao.AsString();
    }
    const QString funcao = c.funcao.AsString();
    const QString subfuncao = c.subfuncao.AsString();
    const QString bemPublico = c.bemPublico.AsString();
    const QString regime = p.naturezaObjeto == QLatin1String("1") ? c.regime.AsString() : QString();
    // Null and zero differ: a BDI of zero is a filled value, sent and not logged, while null is
    // logged and sent empty. The test also keeps Bdi from being asked about a null field.
    const bool semBdi = c.bdi.IsNull();
    const QString bdi = semBdi ? QString() : c.Bdi();
    const QString mes = c.mes.AsString();
    const QString ano = c.ano.AsString();
    const QString logradouro = c.logradouro.AsString();
    const QString cep = Somente_Numeros(c.cep.AsString());
    const QString latitude = c.latitude.AsString();
    const QString longitude = c.longitude.AsString();
    // Only a null city falls back on the client's; an empty but stored one is sent as it is.
    const QString municipio = c.municipio.IsNull() ? cidade : c.municipio.AsString();

    // The texts of a row in error are put together only for such a row:
    // this runs for every works line of the file.
    const auto daObra = [&] { return QStringLiteral(" OBRA NÚMERO: ") + obra; };
    const auto naoInformado = [&] { return QStringLiteral("NÃO INFORMADO.") + daObra(); };
    // From here to the start of the line the checks only log. None of them returns from the
    // method, so a row with several gaps gives several messages and is still written.
    if (funcao.trimmed().isEmpty() || subfuncao.trimmed().isEmpty())
        erro(QStringLiteral("(20) FUNÇÃO/SUBFUNÇÃO"),
             QStringLiteral("NÃO INFORMADO. PROCESSO NRO: ") + p.processoKwim + daObra(),
             QStringLiteral("INFORMAR EM: MÓDULO COMPRAS >> CAD. LICITAÇÃO >> FASES >> ITENS >> CLASSIFICAÇÃO "
                            "DE FICHAS"));
    if (bemPublico.isEmpty())
        erro(QStringLiteral("(20) CÓDIGO DO BEM PÚBLICO"), naoInformado(),
             obras + QStringLiteral("ABA TCE >> CAMPO \"BEM PÚBLICO\""));
    if (regime.isEmpty())
        erro(QStringLiteral("(20) REGIME EXECUÇÃO OBRAS"), QStringLiteral("NÃO INFORMADO NA") + daObra(),
             obras + QStringLiteral("ABA TCE"));
    if (semBdi)
        erro(QStringLiteral("(20) PERCENTUAL DA BONIFICAÇÃO E DESPESAS INDIRETAS (BDI)"), naoInformado(),
             obras + QStringLiteral("ABA TCE >> CAMPO \"BDI\""));
    // Month and year come from the date of the quote behind the item, which is why the message
    // sends the user to the quotes and not to the works record.
    if (mes.isEmpty() || ano.isEmpty())
        erro(QStringLiteral("(20) REFERÊNCIA DO ORÇAMENTO"),
             QStringLiteral("NÃO INFORMADO A COTAÇÃO DO PROCESSO NRO: ") + p.processoKwim + daObra(),
             QStringLiteral("INFORMAR EM: MÓDULO COMPRAS >> CAD. LICITAÇÃO >> FASES >> ITENS >> "
                            "SOLICITAÇÕES/COTAÇÕES"));
    if (logradouro.isEmpty())
        erro(QStringLiteral("(20) LOGRADOURO"), naoInformado(),
             obras + QStringLiteral("ABA DADOS >> CAMPO \"LOCALIZAÇÃO DA OBRA\""));
    if (cep.isEmpty())
        erro(QStringLiteral("(20) CEP"), naoInformado(), obras + QStringLiteral("ABA DADOS >> CAMPO \"CEP\""));
    // A coordinate of the court's nine characters is tested against the
    // municipality's range, when the client record names its municipality.
    const auto coordenada = [&](const QString& valor, bool ehLatitude) {
        // Label and advice are lambdas as well, so a coordinate in order costs no text at all.
        const auto rotulo = [ehLatitude] {
            return ehLatitude ? QStringLiteral("(20) LATITUDE") : QStringLiteral("(20) LONGITUDE");
        };
        const auto conserto = [ehLatitude] {
            return obras
                   + (ehLatitude ? QStringLiteral("ABA DADOS ADICIONAIS >> CAMPO \"LATITUDE INICIAL\"")
                                 : QStringLiteral("ABA DADOS ADICIONAIS >> CAMPO \"LONGITUDE INICIAL\""));
        };
        const QString v = valor.trimmed();
        // Any other length gets one message for both cases, missing and malformed, and the range
        // is not tested. Blanks around the value do not count.
        if (v.size() != 9) {
            erro(rotulo(), QStringLiteral("Não informado, ou formato inválido.") + daObra(), conserto());
            return;
        }
        if (ibge.trimmed().isEmpty() || !foraDoIntervalo)
            return;
        // The answer is the text of the permitted range when the coordinate lies outside it, and
        // empty when there is nothing to report.
        const std::optional<QString> intervalo = foraDoIntervalo(ibge, v, ehLatitude, verificacoesMantidas);
        if (!intervalo)
            return;
        erro(rotulo(),
             QStringLiteral("Fora do intervalo permitido para ") + cidade + QStringLiteral(". ") + *intervalo
                 + QLatin1Char('.') + daObra(),
             conserto());
    };
    coordenada(latitude, true);
    coordenada(longitude, false);
    // A consortium sends the municipality's code in the record's last field, so there it must have
    // its seven characters. For other entities that field stays empty and the code is not checked.
    if (dm.Consorcio() && ibge.trimmed().size() != 7)
        erro(QStringLiteral("(20) CÓD.IBGE MUNICÍPIO"),
             QStringLiteral("NO CASO DE CONSÓRCIO/ENTIDADE ESTADUAL INFORMAR CÓDIGO IBGE MUNICÍPIO (7 DIGITOS)!"),
             QStringLiteral("INFORMAR NO CADASTRO DO CLIENTE"));

    // Record 20 has no field table, so the order of the calls below is the layout itself: each one
    // appends the next field with its type and width. A call moved, added or dropped shifts every
    // field after it.
    inicio(QStringLiteral("20"));
    poe(u"ST", 1, classe);
    poe(u"ST", 2, tipoObra);
    poe(u"ST", 150, descricaoObra);
    poe(u"ST", 2, tipoServico);
    poe(u"ST", 150, descricaoServico);
    poe(u"ST", 2, tipoEspecial);
    poe(u"ST", 150, descricaoEspecial);
    poe(u"TF", 2, funcao);
    poe(u"ST", 3, subfuncao);
    poe(u"TF", 4, bemPublico);
    poe(u"ST", 4, c.lote.AsString());
    poe(u"ST", 1, regime);
    poe(u"VL", 5, bdi);
    poe(u"TF", 2, mes);
    poe(u"TF", 4, ano);
    poe(u"ST", 1, c.tabelaReferencia.AsString() == QLatin1String("S") ? QStringLiteral("1") : QStringLiteral("2"));
    poe(u"ST", 100, logradouro);
    poe(u"ST", 4, c.numero.AsString());
    poe(u"ST", 100, c.bairro.AsString());
    poe(u"ST", 100, c.distrito.AsString());
    poe(u"ST", 50, municipio);
    poe(u"ST", 8, cep);
    poe(u"ST", 9, latitude);
    poe(u"ST", 9, longitude);
    poe(u"ST", 7, dm.Consorcio() ? ibge : QString());
    dm.Gravar_Linha(linha);
}

// Writes the whole file. `ultimoDocumento` and `verificacoes` belong to the caller: the first is
// cleared here and then remembers the last process whose documents were handled, the second is
// emptied when the method ends.
void Abertura::Gera(TModuloGerador& dm, const TRegras& r, QString& ultimoDocumento,
                    std::shared_ptr<void>& verificacoes)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    ultimoDocumento.clear();
    // A submission without publication packages for the entity still produces its file, written as
    // an empty one, and none of the selections is opened.
    if (!dm.Controle_Tem_Registros_Pacote(dm.Numero_Remessa(), dm.CodEntidade, 1, dm.FAmbienteEdital)) {
        dm.Gravar_Arquivo_Vazio();
        dm.Fechar_Arquivo();
        return;
    }
    dm.Verificar_Ano_Modalidade();
    dm.Verificar_Processo_Licitatorio();
    dm.Verificar_Solicitacao();
    dm.Verificar_Codigo_Produto();
    dm.Numerar_Pacotes_Processo();
    const TModuloGerador::TBasesAnteriores bases(dm);

    try {
        // Record 10's selection comes first, as it decides whether the file has anything to carry.
        dm.Abrir_Consulta(Abertura_::GeraEDITAL_ABERLIC_Sql(r, Abertura_::Carona(dm), dm.ApenasObras), dm.CdsAux,
                          {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}});
    } catch (const EDatabaseError&) {
        Mostra_Mensagem(QStringLiteral("Atualizar as Definições de Tabela (TABDEF)"), mtInformation, {mbOK});
        // Without its selection the file has nothing to carry.
        dm.Gravar_Arquivo_Vazio();
        dm.Fechar_Bases_Anteriores();
        dm.Fechar_Arquivo();
        return;
    }
    // Puts the rows in order of process number on the client side, before the writer binds its
    // fields and the loop starts.
    dm.CdsAux.setIndexFieldNames(QStringLiteral("NROPROCESSOLICITATORIO"));
    dm.CdsAux.First();
    // Created after the selection is open and indexed, because its field cache points into CdsAux.
    Abertura_::Escritor e{dm, r, Abertura_::Email(dm), {}, {}};
    Abrir_Detalhes(dm, Abertura_::Carona(dm), *r.obras);
    std::optional<Abertura_::CamposObra> camposObra;
    // Bound once for all processes; without an open works selection it stays empty and no record
    // 20 is written.
    if (r.obras->Active())
        camposObra.emplace(*r.obras);
    Abertura_::Abrir_Controle(dm);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);

    // Whatever way the file ends, the checks it kept open close.
    struct TSoltaVerificacoes {
        // Refers to the caller's holder, so the destructor empties that one and not a copy.
        std::shared_ptr<void>& mantidas;
        // Runs on a normal return and also when an exception leaves the loop.
        ~TSoltaVerificacoes() { mantidas.reset(); }
    } soltaVerificacoes{verificacoes};
    // Tells a selection without rows, or with none belonging to this submission, from a file with
    // content; in both of the former the empty file is written.
    bool gerouDados = false;
    while (!dm.CdsAux.Eof()) {
        // A row counts only when the control holds its process together with the number of its
        // latest notice publication. Other rows of the selection are passed over without a message
        // here. Finding it also positions the control for registro10, which marks it.
        if (dm.Localizar_Controle(CamposCds::campo(dm.CdsAux, "NUMLIC"), CamposCds::campo(dm.CdsAux, "CODPUBL"), 1)) {
            e.registro10();
            r.documentos(dm, e.p, e.tipo, dm.CdsAux.FieldByName(QStringLiteral("DTRETIF")).AsDate(),
                         ultimoDocumento);
            // An annulled process keeps its record 10 and its documents but sends no details. A
            // null list means that no process is annulled.
            if (!dm.FProcLicAnuladoLista || !dm.FProcLicAnuladoLista->contains(e.p.numlic))
                Abertura_::Gravar_Detalhes(dm, e.p, *r.obras, camposObra ? &*camposObra : nullptr, verificacoes,
                                           &IntervaloCoordenada::Fora);
            gerouDados = true;
        }
        dm.Proximo_Registro();
    }
    if (!gerouDados)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Bases_Anteriores();
    dm.Fechar_Arquivo();
    // Also after an empty selection: the submission's processes missing from
    // the file are what the user must hear about.
    dm.Verificar_Processos_Nao_Gerados(1);
}

QString Abertura::Nome_Documento(TModuloGerador& dm, const TProcesso& p)
{
    // The name shared by a process's documents, without the leading kind: with exercise 2024 and
    // process 15 it ends in _2024_15. The caller puts a prefix such as EDITAL_ before it.
    return dm.Prefixo_Documento(p.orgao, p.unidade, p.unidadeConsorcio) + QLatin1Char('_') + p.exercicio
           + QLatin1Char('_') + p.nroProcesso;
}

void Abertura::Documentos(TModuloGerador& dm, const TProcesso& p, const QString& tipoCadastro, const QDate& dtRetif,
                          QString& ultimo)
{
    // Successive rows of one process, as when its works have two resource origins, handle the
    // documents once. This works because such rows follow each other, and because `ultimo` is set
    // before the type is looked at.
    if (p.numlic == ultimo)
        return;
    ultimo = p.numlic;
    // A rectification sends no document again.
    if (tipoCadastro == QLatin1String("2"))
        return;
    const QString nome = Nome_Documento(dm, p);
    RegistrosEdital::TDocumentosProcesso documentos(dm, p.numlic, p.naturezaObjeto == QLatin1String("1"));
    // Saves one document of the process under its prefix and tells whether it was found. Without a
    // row in QAnexos nothing is saved, and the caller decides if that deserves a message. An empty
    // date is passed when the document need not be of a given day.
    const auto salvar = [&](int kind, const QString& prefixo, const QDate& data) {
        if (!documentos.Abrir(kind, data))
            return false;
        dm.Salvar_Documento(prefixo + nome, dm.QAnexos.FieldByName(QStringLiteral("TPARQDIGITAL")).AsString(),
                            dm.QAnexos.FieldByName(QStringLiteral("ARQDIGITAL")).AsBytes());
        return true;
    };
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. PROCESSO: ") + p.processoKwim;
    const QString resolver = QString::fromUtf8(RegistrosEdital::kOndeDocumentos);
    // A change of the notice sends the notice of the rectification's date.
    if (tipoCadastro == QLatin1String("5")) {
        // Without a valid rectification date there is nothing to search by, so the lookup is not
        // even tried and the message goes out with no date after its note.
        if (!dtRetif.isValid() || !salvar(1, QStringLiteral("EDITAL_"), dtRetif))
            dm.Gravar_Log({QStringLiteral("(DOCUMENTO) MODIFICAÇÃO DO EDITAL DE LICITAÇÃO"), naoInformado,
                           resolver + QStringLiteral(".\rOBS: Data do documento deve ser a mesma informada na "
                                                     "retificação da licitação - ")
                               + (dtRetif.isValid() ? dtRetif.toString(QStringLiteral("dd/MM/yyyy")) : QString()),
                           false});
    } else if (!salvar(1, QStringLiteral("EDITAL_"), QDate())) {
        dm.Gravar_Log({QStringLiteral("(DOCUMENTO) EDITAL DE LICITAÇÃO"), naoInformado, resolver, false});
    }
    // Works documents go along for a changed notice too, and without a date. One that is missing
    // is logged only if it has a caption; those without one are optional.
    if (p.naturezaObjeto == QLatin1String("1")) {
        for (const RegistrosEdital::TDocumentoObra& d : RegistrosEdital::kDocumentosObra)
            if (!salvar(d.kind, QStringLiteral("EDITAL_") + QLatin1String(d.nome), QDate()) && d.legenda)
                dm.Gravar_Log({QString::fromUtf8(d.legenda), naoInformado, resolver, false});
    }
    // Closed here because the attachments stay open while the documents are saved one by one.
    dm.QAnexos.Close();
}

namespace Abertura {

// The table is built on the first call and kept, which spares it from depending on the order in
// which files are initialised. Its first six fields are the ones Detalhe::valores fills, repeated
// in records 12 to 14; the order of the entries is the order on the line.
const TTabela& kRegistro11()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::unidadeConsorcio>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::processo>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "dscLote", .tipo = u"ST", .tamanho = 250, .valor = Membro<&TValores::dscLote>},
    };
    return t;
}

// Unlike record 13 it carries no batch, so it has one line per product of the process.
const TTabela& kRegistro12()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::unidadeConsorcio>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::processo>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "nroItem", .tipo = u"ST", .tamanho = 5, .valor = Membro<&TValores::nroItem>},
    };
    return t;
}

// Links a batch of record 11 to an item of record 12, by the same batch text and product code
// those records send.
const TTabela& kRegistro13()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::unidadeConsorcio>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::processo>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
    };
    return t;
}

// percentualReferencia has a null value source: the field keeps its place in the layout, but no
// member of TValores feeds it. Unit value and quantity have the VL4 type and are given by
// registro14 with four decimals.
const TTabela& kRegistro14()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::unidadeConsorcio>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::processo>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "dtCotacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataCotacao>},
        {.nome = "percentualReferencia", .tipo = u"VL", .tamanho = 6, .valor = nullptr},
        {.nome = "vlCotPrecosUnitario", .tipo = u"VL4", .tamanho = 15, .valor = Membro<&TValores::valorUnitario>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::quantidade>},
        {.nome = "vlMinAlienBens", .tipo = u"VL", .tamanho = 14, .valor = Membro<&TValores::valorMinimo>},
    };
    return t;
}

QString Fases_Ou_Primeira(const TValores& v)
{
    // registro10 keeps just the first character of the stored phase sequence, so a text starting
    // with 2 arrives as 2; one that was never filled in arrives empty and is sent as 1.
    return v.fases.isEmpty() ? QStringLiteral("1") : v.fases;
}

} // namespace Abertura

// Lists the year's rules as text and opens no query, so it needs no module.
std::vector<TRegraLida> Abertura::Regras(const TRegras& r)
{
    const QString p = QStringLiteral("arquivos/EDITAL/ABERLIC/AberturaEdital.h TRegras");
    // The quotes make an empty rule, and blanks at either end of one, visible to the reader; such
    // blanks matter, since condicoes10 is glued into the statement as it stands.
    const auto entre = [](const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); };
    // Record 10's statement of the whole file; the adhesion rule is the
    // profile's, which the run's module gives.
    return {TRegraLida{p, QStringLiteral("condicoes10"), entre(r.condicoes10), TTipoRegra::Consulta,
                       r.condicoes10.isEmpty() ? QString() : Abertura_::GeraEDITAL_ABERLIC_Sql(r, QString(), false)},
            TRegraLida{p, QStringLiteral("ondeLink"), entre(r.ondeLink), TTipoRegra::Palavras}};
}
