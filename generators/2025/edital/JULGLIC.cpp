// 5.06 JULGLIC: the judgement of the submission's processes whose judgement
// is due in it: the selected proposals per item or batch (10), the discounts
// (20), the totals of the works priced globally (40) and the judgement of each
// process (50), with the judgement minutes exported beside the package.
// Against 2026: no foreign name in 10/20/40, the largest-discount proposals in
// record 10, a record 30 (entity '0'), a blank phase order never written, and
// the older submission control's registration type.
#include "generators/2025/TdmGERA2025.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/CamposCds.h"
#include "generators/common/TArquivoCSV.h"

// Internal: the 2026 module has functions of the same names.
namespace JULGLIC_ {
namespace {

using CamposCds::campo;

// The supplier's document type (1 CPF, 2 CNPJ, 3 foreign) and document (the
// supplier code when there is none) over DESFOR DF.
const char* const kTipoDocumento = "CASE DF.CODTIP WHEN '02' THEN 1 WHEN '01' THEN 2 WHEN '03' THEN 3 END";
const char* const kDocumento = "CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.INSMF "
                               "WHEN DF.CODTIP = '03' THEN DF.ESTRANGEIRO_DOC "
                               "ELSE CAST(DF.CODIF AS VARCHAR(20)) END";
// The batch of a process priced globally, the court's item code, the lowest
// global price of a works-kind process and the modality joins.
const char* const kLote = "CASE WHEN CL.DISCR7 LIKE '%GLOBAL%' THEN SUBSTRING(CPL.LOTELIC FROM 5 FOR 4) END";
const char* const kCodItem = "COALESCE(NULLIF(TRIM(CE.CADPROTCE), ''), CE.CADPRO)";
const char* const kGlobal = "CL.DISCR7 LIKE '%MENOR PRECO GLOBAL%' AND COALESCE(CL.ESPECIETCE, '2') = '1'";
const char* const kModalidade = " JOIN MODLICANO MA ON MA.PK_MODLICANO = CL.FK_MODLICANO "
                                "JOIN MODLIC ML ON ML.PK_MODLIC = MA.FK_MODLIC ";

QString Valor(TClientDataSet& cds, const char* nome, int casas)
{
    return Formata_Valor(cds.FieldByName(QString::fromLatin1(nome)).AsCurrency().toDouble(), casas);
}

// Fields 1 to 7: record type (code `codigo`), registration type, body, unit,
// consortium unit, exercise and process number.
QString Cabecalho(const char* codigo, const char* registro, const QString& tipo,
                  const TModuloGerador::TResponsavelEdital& r, TClientDataSet& cds)
{
    return Formata_Campo(QLatin1String(codigo), 2, QLatin1String(registro))
           + Formata_Campo(QStringLiteral("ST"), 1, tipo) + Formata_Campo(QStringLiteral("TF"), 3, r.orgao)
           + Formata_Campo(QStringLiteral("ST"), 8, r.unidade)
           + Formata_Campo(QStringLiteral("ST"), 4, r.unidadeConsorcio)
           + Formata_Campo(QStringLiteral("ST"), 4, campo(cds, "EXERCICIOLICITACAO"))
           + Formata_Campo(QStringLiteral("ST"), 16, campo(cds, "NROPROCESSOLICITATORIO"));
}

// Document type, document digits, batch and item digits.
QString Fornecedor_Item(TClientDataSet& cds)
{
    return Formata_Campo(QStringLiteral("ST"), 1, campo(cds, "TIPODOCUMENTO"))
           + Formata_Campo(QStringLiteral("ST"), 14, Somente_Numeros(campo(cds, "NRODOCUMENTO")))
           + Formata_Campo(QStringLiteral("ST"), 4, campo(cds, "NROLOTE"))
           + Formata_Campo(QStringLiteral("ST"), 15, Somente_Numeros(campo(cds, "CODITEM")));
}

void Verificar_Tipo_Documento(TdmGERA2025& dm, TClientDataSet& cds)
{
    const QString codif = campo(cds, "CODIF");
    if (!Texto_Em_Branco(codif) && Texto_Em_Branco(campo(cds, "TIPODOCUMENTO")))
        dm.Gravar_Log({QStringLiteral("TIPO DE DOCUMENTO"),
                       QStringLiteral("NÃO INFORMADO. Fornecedor CÓDIGO: ") + codif,
                       QStringLiteral("INFORMAR EM COMPRAS >> CADASTROS >> FORNECEDORES >> CADASTRO DE FORNECEDORES"),
                       false});
}

// Each caption of `rotulos` whose value is blank: "NÃO INFORMADO.", no advice.
void Verificar_Informados(TdmGERA2025& dm, std::initializer_list<std::pair<QString, const char*>> campos)
{
    for (const auto& [valor, rotulo] : campos)
        if (Texto_Em_Branco(valor))
            dm.Gravar_Log({QString::fromUtf8(rotulo), QStringLiteral("NÃO INFORMADO."), QString(), false});
}

const char* const kAntes = "1 – Julgamento antes da habilitação";
const char* const kDepois = "2 – Habilitação antes do julgamento";

QString Base(std::initializer_list<const char*> aliases)
{
    return TdmGERA2025::SQL_Da_Base(aliases);
}

QString Fase(const char* fase)
{
    return QStringLiteral(" AND CL.SEQUENCIAFASES_TCE = '%1' ").arg(QString::fromUtf8(fase));
}

// The entity's tenders (adhesions only from 2024 on) of the competitive
// modalities.
QString Condicoes()
{
    return QStringLiteral(" AND CL.EMPRESA = :EMPRESA AND") + TdmGERA2025::SQL_Regra_Carona()
           + QStringLiteral("AND") + TdmGERA2025::SQL_Modalidade_Licitacao() + Base({"CL", "MA", "ML"});
}

// The columns every record's rows begin with.
QString Processo(const char* registro)
{
    return QStringLiteral("'%1' AS TIPOREGISTRO, CL.PK_CADLIC, CL.DB, CL.NUMLIC, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, ")
        .arg(QLatin1String(registro));
}

const char* const kTipoCadastro = "CASE WHEN COALESCE(CL.HOUVE_RETIF, 'N') = 'N' THEN 1 ELSE 2 END";

// The items of a process with their proposals, judged before qualification:
// per batch or item, or (porProcesso) for the process as a whole.
QString Propostas(bool porProcesso)
{
    QString s = QStringLiteral(" FROM CADLIC CL JOIN CADPROLIC CPL ON CPL.FK_CADLIC = CL.PK_CADLIC "
                               "JOIN CADEST CE ON CE.PK_CADEST = CPL.FK_CADEST ")
                + QLatin1String(kModalidade);
    if (porProcesso)
        s += QStringLiteral("JOIN CADPRO_PROPOSTA CP ON CP.NUMLIC = CPL.NUMLIC AND CP.DB = CPL.DB ");
    else
        // The item's own batch: a process's other batches carry other winners.
        s += QStringLiteral("LEFT JOIN CADLOTELIC LT ON LT.PK_CADLOTELIC = CPL.FK_CADLOTELIC "
                            "AND LT.FK_CADLIC = CL.PK_CADLIC ")
             + Base({"LT"})
             + QStringLiteral("JOIN CADPRO_PROPOSTA CP ON (CP.FK_CADLOTELIC = LT.PK_CADLOTELIC "
                              "OR CP.FK_CADPROLIC = CPL.PK_CADPROLIC) ");
    return s + QStringLiteral("AND CP.VAUN1 > 0 AND CP.QUAN1 > 0 AND CP.SUBEM >= 1 AND CP.STATUS = 'C' ");
}

// A process judged as a whole has a judgement row without batch or item.
QString Julgado(bool porProcesso)
{
    if (!porProcesso)
        return QString();
    return QStringLiteral(" AND EXISTS (SELECT 1 FROM CADPRO_STATUS ST WHERE ST.NUMLIC = CL.NUMLIC "
                          "AND ST.DB = CL.DB AND ST.FK_CADLOTELIC IS NULL AND ST.FK_CADPROLIC IS NULL) ");
}

// The final proposals of the items of a process qualified before judgement.
QString Finais()
{
    return QStringLiteral(" FROM CADPRO CP JOIN CADEST CE ON CE.PK_CADEST = CP.FK_CADEST "
                          "JOIN CADPROLIC_DETALHE CD ON CD.PK_CADPROLIC_DETALHE = CP.FK_CADPROLIC_DETALHE "
                          "JOIN CADPROLIC CPL ON CPL.PK_CADPROLIC = CD.FK_CADPROLIC "
                          "JOIN CADLIC CL ON CL.PK_CADLIC = CPL.FK_CADLIC ")
           + QLatin1String(kModalidade);
}

QString Homologado()
{
    return QStringLiteral(" WHERE CL.COMP = '3' AND CL.DTHOM IS NOT NULL ") + Fase(kDepois);
}

QString Colunas10(const char* homologacao, const char* julgamento, const QString& valor, const QString& quantidade)
{
    return QStringLiteral("SELECT ") + Processo("10")
           + QStringLiteral("CL.DISCR7, %1 AS NROLOTE, %2 AS CODITEM, CE.CADPRO, CL.PROCLIC AS NROPROCESSO_KWIM, "
                            "EXTRACT(YEAR FROM %3) AS EXERCICIOHOMOLOGACAO, CL.ORGAO_TCE AS ORGAORESP, "
                            "CL.UNIDADE_TCE AS UNIDRESP, %4 AS TIPODOCUMENTO, %5 AS NRODOCUMENTO, "
                            "%6 AS DTJULGAMENTO, CL.ART109_JULG_GAVRO AS PRESENCALICITANTES, "
                            "CL.RENUN_PRAZO_RECUR_JULG_GAVRO AS RENUNCIAPRAZO, DF.CODIF, CL.SEQUENCIAFASES_TCE, ")
                 .arg(QLatin1String(kLote), QLatin1String(kCodItem), QLatin1String(homologacao),
                      QLatin1String(kTipoDocumento), QLatin1String(kDocumento), QLatin1String(julgamento))
           + QStringLiteral("CASE WHEN CL.DISCR7 LIKE '%MAIOR DESCONTO%' THEN '1' "
                            "WHEN CL.DISCR7 LIKE '%MENOR ACRESCIMO%' THEN '2' WHEN ")
           + QLatin1String(kGlobal) + QStringLiteral(" THEN '4' ELSE '3' END AS CRITERIOADJUDICACAO, ")
           + QLatin1String(kTipoCadastro) + QStringLiteral(" AS TIPOCADASTRO, ") + valor
           + QStringLiteral(" AS VLUNITARIO, ") + quantidade + QStringLiteral(" AS QUANTIDADE");
}

// Record 10, judged before qualification: the bidders of the last session.
// Duplicates go in the union.
QString Selecao10Antes(bool porProcesso)
{
    const auto doItem = [](const char* item, const char* global, const char* proposta) {
        return QStringLiteral("COALESCE(%1, CASE WHEN CL.DISCR7 LIKE '%MENOR PRECO GLOBAL%' THEN %2 ELSE %3 END)")
            .arg(QLatin1String(item), QLatin1String(global), QLatin1String(proposta));
    };
    return Colunas10("CL.DATAE", "CL.DTJULGAMENTO_TCE", doItem("CPI.VAUN", "PRO.VAUN1", "CP.VAUN1"),
                     doItem("CPI.QUAN", "PRO.QUAN1", "CP.QUAN1"))
           + Propostas(porProcesso)
           + QStringLiteral("JOIN PROLICS P ON P.PK_PROLICS = CP.FK_PROLICS AND P.SESSAO = "
                            "(SELECT MAX(S.SESSAO) FROM CADLIC_SESSAO S WHERE S.FK_CADLIC = CL.PK_CADLIC) "
                            "JOIN DESFOR DF ON DF.PK_DESFOR = P.FK_DESFOR "
                            "LEFT JOIN CADPRO_PROPOSTA_ITEM CPI ON CPI.NUMLIC = CPL.NUMLIC AND CPI.ITEM = CPL.ITEM "
                            "AND CPI.DB = CPL.DB AND CPI.CODIF = DF.CODIF "
                            "LEFT JOIN CADPRO PRO ON PRO.NUMLIC = CPL.NUMLIC AND PRO.ITEM = CPL.ITEM "
                            "AND PRO.DB = CPL.DB AND PRO.CODIF = DF.CODIF "
                            "LEFT JOIN CADPROLIC_DETALHE CD ON CD.FK_CADPROLIC = CPL.PK_CADPROLIC ")
           + Base({"CD"}) + QStringLiteral(" WHERE CL.DISCR7 NOT CONTAINING 'MAIOR DESCONTO' ") + Fase(kAntes)
           + Condicoes() + Julgado(porProcesso) + Base({"CPL", "CE", "CP", "P", "DF"});
}

// Record 10 of a largest-discount process judged before qualification: the
// item's reference price less the winner's discount, the proposals of the
// item's own batch by the bidder of the last session.
QString Selecao10Desconto()
{
    return Colunas10("CL.DATAE", "CL.DTJULGAMENTO_TCE",
                     QStringLiteral("COALESCE(CPI.VAUN, CPL.VAMED1) - COALESCE(CPI.VAUN, CPL.VAMED1) "
                                    "* COALESCE(CP.PERC, 0) / 100"),
                     QStringLiteral("COALESCE(CPI.QUAN, CPL.QUAN1)"))
           + QStringLiteral(" FROM CADLIC CL JOIN CADPROLIC CPL ON CPL.FK_CADLIC = CL.PK_CADLIC "
                            "JOIN CADEST CE ON CE.PK_CADEST = CPL.FK_CADEST ")
           + QLatin1String(kModalidade)
           + QStringLiteral("JOIN CADLOTELIC LT ON LT.PK_CADLOTELIC = CPL.FK_CADLOTELIC AND LT.FK_CADLIC = CL.PK_CADLIC ")
           + Base({"LT"})
           + QStringLiteral("JOIN CADPRO_PROPOSTA CP ON (CP.FK_CADLOTELIC = LT.PK_CADLOTELIC "
                            "OR CP.FK_CADPROLIC = CPL.PK_CADPROLIC) "
                            "AND CP.VAUN1 > 0 AND CP.QUAN1 > 0 AND CP.SUBEM >= 1 AND CP.STATUS = 'C' "
                            "JOIN PROLICS P ON P.PK_PROLICS = CP.FK_PROLICS AND P.SESSAO = "
                            "(SELECT MAX(S.SESSAO) FROM CADLIC_SESSAO S WHERE S.FK_CADLIC = CL.PK_CADLIC) "
                            "JOIN DESFOR DF ON DF.PK_DESFOR = P.FK_DESFOR AND DF.CODIF = CP.CODIF "
                            "LEFT JOIN CADPRO_PROPOSTA_ITEM CPI ON CPI.NUMLIC = CPL.NUMLIC AND CPI.ITEM = CPL.ITEM "
                            "AND CPI.DB = CPL.DB AND CPI.CODIF = DF.CODIF "
                            "LEFT JOIN CADPRO PRO ON PRO.NUMLIC = CPL.NUMLIC AND PRO.ITEM = CPL.ITEM "
                            "AND PRO.DB = CPL.DB AND PRO.CODIF = DF.CODIF "
                            "LEFT JOIN CADPROLIC_DETALHE CD ON CD.FK_CADPROLIC = CPL.PK_CADPROLIC ")
           + Base({"CD"}) + QStringLiteral(" WHERE CL.DISCR7 CONTAINING 'MAIOR DESCONTO' ") + Fase(kAntes)
           + Condicoes() + Base({"CPL", "CE", "CP", "P", "DF"});
}

QString Selecao10()
{
    return Selecao10Antes(false) + QStringLiteral(" UNION ") + Selecao10Antes(true) + QStringLiteral(" UNION ")
           + Selecao10Desconto() + QStringLiteral(" UNION ALL ")
           + Colunas10("CL.DTHOM", "CAST(CL.DTREAL AS DATE)", QStringLiteral("MIN(CP.VAUN1)"),
                       QStringLiteral("SUM(CP.QUAN1)"))
           + Finais()
           + QStringLiteral("JOIN PROLIC P ON P.PK_PROLIC = CP.FK_PROLIC "
                            "LEFT JOIN DESFOR DF ON DF.PK_DESFOR = P.FK_DESFOR ")
           + Base({"DF"}) + Homologado() + QStringLiteral(" AND CP.SUBEM = 1 AND CP.QUAN1 > 0 ") + Condicoes()
           + Base({"CP", "CE", "CD", "CPL", "P"})
           + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, "
                            "23 ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 20");
}

// Records 20 and 40: the columns between the process and the amount.
QString Colunas(const char* registro, const char* documento, const char* cadpro, const char* codItem,
                const char* homologacao)
{
    return QStringLiteral("SELECT DISTINCT ") + Processo(registro)
           + QStringLiteral("%1 AS TIPODOCUMENTO, %2 AS NRODOCUMENTO, %3 AS NROLOTE, "
                            "%4 AS CADPRO, CL.PROCLIC AS NROPROCESSO_KWIM, "
                            "EXTRACT(YEAR FROM %5) AS EXERCICIOHOMOLOGACAO, "
                            "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, %6 AS CODITEM, ")
                 .arg(QLatin1String(kTipoDocumento), QLatin1String(documento), QLatin1String(kLote), QLatin1String(cadpro), QLatin1String(homologacao),
                      QLatin1String(codItem));
}

struct TSelecao {
    // The columns of the proposals judged before qualification and of the
    // final ones.
    QString colunas, colunasFinais;
    // What makes an item breakdown count, the record's own condition and the
    // final proposal's amount that must be positive.
    QString itemProposta, condicao, finalPositivo;
};

// Records 20 and 40: per batch or item, for the process as a whole, and the
// final proposals of a process qualified before judgement.
QString Selecao_Proposta(const TSelecao& s, const QString& ordem)
{
    const auto antes = [&](bool porProcesso) {
        return s.colunas + Propostas(porProcesso)
               + QStringLiteral("LEFT JOIN CADPRO_PROPOSTA_ITEM CPI ON CPL.NUMLIC = CPI.NUMLIC "
                                "AND CPL.ITEM = CPI.ITEM ")
               + s.itemProposta + Base({"CPI"})
               + QStringLiteral("LEFT JOIN CADPROLIC_DETALHE CD ON CD.FK_CADPROLIC = CPL.PK_CADPROLIC ") + Base({"CD"})
               + QStringLiteral("LEFT JOIN PROLIC P ON CL.DB = P.DB AND CL.NUMLIC = P.NUMLIC "
                                "AND P.CODIF = COALESCE(CPI.CODIF, CP.CODIF) "
                                "LEFT JOIN DESFOR DF ON DF.PK_DESFOR = P.FK_DESFOR ")
               + Base({"DF"}) + QStringLiteral(" WHERE CL.DTJULGAMENTO_TCE IS NOT NULL ") + Fase(kAntes) + s.condicao
               + Condicoes() + Julgado(porProcesso) + Base({"CPL", "CE", "CP"});
    };
    return antes(false) + QStringLiteral(" UNION ") + antes(true) + QStringLiteral(" UNION ALL ") + s.colunasFinais
           + Finais()
           + QStringLiteral("JOIN CADPRO_FINAL CF ON CF.PK_CADPRO_FINAL = CP.FK_CADPRO_FINAL "
                            "JOIN PROLIC P ON P.PK_PROLIC = CP.FK_PROLIC "
                            "LEFT JOIN DESFOR DF ON DF.PK_DESFOR = P.FK_DESFOR ")
           + Base({"DF"}) + Homologado() + s.finalPositivo + QStringLiteral(" AND CP.SUBEM = 1 ") + s.condicao
           + Condicoes() + Base({"CP", "CE", "CD", "CPL", "CF", "P"}) + QStringLiteral(" ORDER BY ") + ordem;
}

QString Selecao20()
{
    const auto colunas = [](const char* homologacao, const char* percentual) {
        return Colunas("20", kDocumento, "CASE WHEN CPL.LOTELIC IS NULL THEN CE.CADPRO END",
                       "CASE WHEN CPL.LOTELIC IS NULL THEN COALESCE(NULLIF(TRIM(CE.CADPROTCE), ''), CE.CADPRO) END",
                       homologacao)
               + QLatin1String(percentual) + QStringLiteral(" AS PERCF, DF.CODIF, ") + QLatin1String(kTipoCadastro)
               + QStringLiteral(" AS TIPOCADASTRO, CL.SEQUENCIAFASES_TCE ");
    };
    return Selecao_Proposta({colunas("CL.DATAE", "COALESCE(CPI.PERC, CP.PERC)"), colunas("CL.DTHOM", "CF.PERCF"),
                             QString(), QStringLiteral(" AND CL.DISCR7 LIKE '%MAIOR DESCONTO%' "),
                             QStringLiteral(" AND CF.VAUNF > 0 ")},
                            QStringLiteral("1, 2, 3, 4, 5, 6, 7, 15, 17"));
}

QString Selecao40()
{
    const auto colunas = [](const char* homologacao, const char* total) {
        return Colunas("40",
                       "CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.AUDESP_NUMERO "
                       "ELSE CAST(DF.CODIF AS VARCHAR(20)) END",
                       "CE.CADPRO", kCodItem, homologacao)
               + QStringLiteral("DF.CODIF, '2' AS INDIDESONERAFOLHA, ") + QLatin1String(total)
               + QStringLiteral(" AS VATOF, ") + QLatin1String(kTipoCadastro)
               + QStringLiteral(" AS TIPOCADASTRO, CL.SEQUENCIAFASES_TCE ");
    };
    return Selecao_Proposta({colunas("CL.DATAE", "COALESCE(CPI.VATO, CP.VATO1)"), colunas("CL.DTHOM", "CF.VATOF"),
                             QStringLiteral("AND CPI.VATO > 0 "), QStringLiteral(" AND ") + QLatin1String(kGlobal),
                             QStringLiteral(" AND CF.VATOF > 0 ")},
                            QStringLiteral("4, 5, 14, 15, 16"));
}

QString Selecao50()
{
    const auto parte = [](const char* homologacao, const char* julgamento, const QString& condicao) {
        return QStringLiteral("SELECT ") + Processo("50")
               + QStringLiteral("CL.PROCLIC AS NROPROCESSO_KWIM, CASE WHEN CL.ARTIGO_INCISO LIKE '%14133%' "
                                "OR CL.ARTIGO_INCISO LIKE '%14.133%' THEN '1' ELSE '2' END AS LEILICITACAO, "
                                "EXTRACT(YEAR FROM ")
               + QLatin1String(homologacao)
               + QStringLiteral(") AS EXERCICIOHOMOLOGACAO, CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, ")
               + QLatin1String(julgamento)
               + QStringLiteral(" AS DTJULGAMENTO, CL.ART109_JULG_GAVRO AS PRESENCALICITANTES, "
                                "CL.RENUN_PRAZO_RECUR_JULG_GAVRO AS RENUNCIAPRAZO, ")
               + QLatin1String(kTipoCadastro) + QStringLiteral(" AS TIPOCADASTRO, CL.SEQUENCIAFASES_TCE FROM CADLIC CL")
               + QLatin1String(kModalidade) + condicao + Condicoes();
    };
    return parte("CL.DATAE", "CL.DTJULGAMENTO_TCE",
                 QStringLiteral(" WHERE CL.DTJULGAMENTO_TCE IS NOT NULL ") + Fase(kAntes))
           + QStringLiteral(" UNION ALL ") + parte("CL.DTHOM", "CAST(CL.DTREAL AS DATE)", Homologado())
           + QStringLiteral(" ORDER BY 4, 1, 2, 3");
}

// Common steps of a row: its package by its phase order, its row of the
// process list (left current) and its responsible body and unit; false when
// the row gives no line.
bool Localizar(TdmGERA2025& dm, TClientDataSet& cds, int& pacote, TModuloGerador::TResponsavelEdital& r)
{
    const QString fase = campo(cds, "SEQUENCIAFASES_TCE").trimmed();
    if (fase.startsWith(u'1'))
        pacote = 2;
    else if (fase.startsWith(u'2'))
        pacote = 3;
    else
        return false;
    if (!dm.Localizar_Controle(campo(cds, "NUMLIC"), pacote))
        return false;
    r = dm.Responsavel_Edital(campo(cds, "ORGAORESP"), campo(cds, "UNIDRESP"), campo(cds, "EXERCICIOLICITACAO"));
    return true;
}

bool Positivo(TClientDataSet& cds, const char* nome)
{
    return cds.FieldByName(QString::fromLatin1(nome)).AsCurrency() > Decimal();
}

// Whether a record 10 of the validated original file holds the key, taken
// as the file holds it: an empty field is a blank before its ";".
bool Consta_No_Original(const QStringList& linhas, const QString& chave)
{
    const QString escrita = TArquivoCSV::AplicarBrancos(chave);
    for (const QString& linha : linhas)
        if (linha.startsWith(QLatin1String("10;")) && linha.contains(escrita))
            return true;
    return false;
}

bool Controle_Antigo(const TdmGERA2025& dm)
{
    return !dm.FUsarControleNovoEdital && dm.perfil().contagemControleAntigo;
}

// The registration type of a row: on the older control the process's own,
// "1" for the first package sent again, the user's forced type last.
QString Tipo_Cadastro(TdmGERA2025& dm, TClientDataSet& cds)
{
    if (!Controle_Antigo(dm))
        return dm.Tipo_Cadastro_Edital();
    QString tipo = campo(cds, "TIPOCADASTRO").trimmed();
    if (dm.QControleEdital.FieldByName(QStringLiteral("REENVIO_PRIMEIRO_PCTE")).AsString().trimmed().toUpper()
        == QLatin1String("S"))
        tipo = QStringLiteral("1");
    if (dm.FForcarTipoCadastroEdital == 1 || dm.FForcarTipoCadastroEdital == 2)
        tipo = QString::number(dm.FForcarTipoCadastroEdital);
    return tipo;
}

// The records of the current row of their selections, each in the package
// its process's phase order gives.
struct Escritor {
    TdmGERA2025& dm;
    // Of the current row: its package and its responsible body and unit.
    int pacote;
    TModuloGerador::TResponsavelEdital r;
    // The minutes go out once per pass after a process's first line; the
    // last process exported carries over from record 10 to record 40.
    QString ultimaAta;

    bool localizar(TClientDataSet& cds) { return Localizar(dm, cds, pacote, r); }
    void exportarAta(TClientDataSet& cds);
    void registro10();
    void registro20();
    void registro30();
    void registro40();
    void registro50();
};

void Escritor::exportarAta(TClientDataSet& cds)
{
    const QString numlic = campo(cds, "NUMLIC");
    if (numlic == ultimaAta)
        return;
    dm.GeraEDITAL_JULGLIC_Documentos(numlic, r.orgao, r.unidade, campo(cds, "EXERCICIOLICITACAO"),
                                     campo(cds, "NROPROCESSOLICITATORIO"), campo(cds, "NROPROCESSO_KWIM"),
                                     r.unidadeConsorcio);
    ultimaAta = numlic;
}

void Escritor::registro10()
{
    TClientDataSet& cds = dm.CdsAux;
    Verificar_Tipo_Documento(dm, cds);
    if (pacote == 2 && campo(cds, "DISCR7").toUpper().contains(QLatin1String("MENOR PRECO GLOBAL"))) {
        const bool valor = Positivo(cds, "VLUNITARIO");
        const bool quantidade = Positivo(cds, "QUANTIDADE");
        if (!valor && !quantidade)
            dm.Gravar_Log({QStringLiteral("VLR.UNITÁRIO/QTDE ITEM LOTE"),
                           QStringLiteral("NÃO INFORMADO. PROCESSO: ") + campo(cds, "NROPROCESSO_KWIM")
                               + QStringLiteral(", ITEM: ") + campo(cds, "CODITEM") + QStringLiteral(", LOTE: ")
                               + campo(cds, "NROLOTE"),
                           QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÃO >> PROPOSTAS ESCRITAS ITENS DO LOTE "
                                          "OU READEQUAÇÃO DE PREÇOS DO LOTE"),
                           false});
        if (!valor || !quantidade)
            return;
    }
    const QString chave = Formata_Campo(QStringLiteral("ST"), 4, campo(cds, "EXERCICIOLICITACAO"))
                          + Formata_Campo(QStringLiteral("ST"), 16, campo(cds, "NROPROCESSOLICITATORIO"))
                          + Fornecedor_Item(cds);
    QString tipo = Tipo_Cadastro(dm, cds);
    // A process sent again in the judgement package: new unless the
    // validated original file already held the line.
    if (pacote == 2 && !Controle_Antigo(dm) && dm.FConteudoRemessaOriginal
        && dm.QControleEdital.FieldByName(QStringLiteral("REENVIOU")).AsString().trimmed().startsWith(u'2')) {
        tipo = Consta_No_Original(*dm.FConteudoRemessaOriginal, chave) ? QStringLiteral("2") : QStringLiteral("1");
        if (dm.FForcarTipoCadastroEdital == 1 || dm.FForcarTipoCadastroEdital == 2)
            tipo = QString::number(dm.FForcarTipoCadastroEdital);
    }
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("ST"), 1, tipo) + Formata_Campo(QStringLiteral("TF"), 3, r.orgao)
                        + Formata_Campo(QStringLiteral("ST"), 8, r.unidade)
                        + Formata_Campo(QStringLiteral("ST"), 4, r.unidadeConsorcio) + chave
                        + Formata_Campo(QStringLiteral("VL4"), 14, Valor(cds, "VLUNITARIO", 4))
                        + Formata_Campo(QStringLiteral("VL4"), 14, Valor(cds, "QUANTIDADE", 4)),
                    true);
    ++dm.Contador;
    exportarAta(cds);
}

void Escritor::registro20()
{
    TClientDataSet& cds = dm.CdsAux1;
    Verificar_Informados(dm, {{campo(cds, "EXERCICIOLICITACAO"),
                               "(20) EXERCÍCIO EM QUE FOI INSTAURADO O PROCEDIMENTO DE LICITAÇÃO"},
                              {campo(cds, "NROPROCESSOLICITATORIO"), "(20) NÚMERO DO PROCESSO LICITATÓRIO"},
                              {campo(cds, "TIPODOCUMENTO"), "(20) TIPO DO DOCUMENTO"},
                              {Somente_Numeros(campo(cds, "NRODOCUMENTO")), "(20) NÚMERO DO DOCUMENTO"}});
    dm.Gravar_Linha(Cabecalho("TF", "20", Tipo_Cadastro(dm, cds), r, cds) + Fornecedor_Item(cds)
                        + Formata_Campo(QStringLiteral("VL"), 6, Valor(cds, "PERCF", 2)),
                    true);
    ++dm.Contador;
}

// Record 30 has no source but an entity of code 0: every field empty, the
// body but a consortium's court code.
void Escritor::registro30()
{
    const QString vazio;
    Verificar_Informados(dm, {{vazio, "(30) EXERCÍCIO EM QUE FOI INSTAURADO O PROCEDIMENTO DE LICITAÇÃO"},
                              {vazio, "(30) NÚMERO DO PROCESSO LICITATÓRIO"},
                              {vazio, "(30) TIPO DO DOCUMENTO"},
                              {vazio, "(30) NÚMERO DO DOCUMENTO"},
                              {vazio, "(30) CÓDIGO DO ITEM"}});
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("30"))
                        + Formata_Campo(QStringLiteral("TF"), 3, dm.Consorcio() ? dm.CodigoSicom : vazio)
                        + Formata_Campo(QStringLiteral("ST"), 8, vazio) + Formata_Campo(QStringLiteral("ST"), 4, vazio)
                        + Formata_Campo(QStringLiteral("ST"), 4, vazio) + Formata_Campo(QStringLiteral("ST"), 16, vazio)
                        + Formata_Campo(QStringLiteral("ST"), 1, vazio) + Formata_Campo(QStringLiteral("ST"), 14, vazio)
                        + Formata_Campo(QStringLiteral("ST"), 4, vazio) + Formata_Campo(QStringLiteral("ST"), 15, vazio)
                        + Formata_Campo(QStringLiteral("VL"), 6, Formata_Valor(0.0, 2)),
                    true);
    ++dm.Contador;
}

void Escritor::registro40()
{
    TClientDataSet& cds = dm.CdsAux3;
    Verificar_Tipo_Documento(dm, cds);
    dm.Gravar_Linha(Cabecalho("ST", "40", Tipo_Cadastro(dm, cds), r, cds) + Fornecedor_Item(cds)
                        + Formata_Campo(QStringLiteral("ST"), 1, campo(cds, "INDIDESONERAFOLHA"))
                        + Formata_Campo(QStringLiteral("VL"), 14, Valor(cds, "VATOF", 2)),
                    true);
    ++dm.Contador;
    exportarAta(cds);
}

void Escritor::registro50()
{
    TClientDataSet& cds = dm.CdsAux4;
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. Processo: ") + campo(cds, "NROPROCESSO_KWIM");
    const QString fases =
        QStringLiteral("INFORMAR EM COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > CADASTRO DE LICITAÇÃO");
    const QString data = CamposCds::data(cds, "DTJULGAMENTO");
    if (Texto_Em_Branco(data))
        dm.Gravar_Log({QStringLiteral("(40) DATA DO JULGAMENTO"), naoInformado,
                       campo(cds, "SEQUENCIAFASES_TCE").trimmed().startsWith(u'1')
                           ? QStringLiteral("INFORMAR EM COMPRAS > LICITAÇÕES > CADASTRO DE LICITAÇÃO > "
                                            "TRIBUNAL DE CONTAS")
                           : fases,
                       false});
    // Under the new procurement law the court asks neither.
    QString presenca, renuncia;
    if (campo(cds, "LEILICITACAO").trimmed() == QLatin1String("2")) {
        presenca = campo(cds, "PRESENCALICITANTES");
        renuncia = campo(cds, "RENUNCIAPRAZO");
        if (Texto_Em_Branco(presenca))
            dm.Gravar_Log(
                {QStringLiteral("(40) HOUVE A PRESENÇA DOS PREPOSTOS DOS LICITANTES?"), naoInformado, fases, false});
        if (Texto_Em_Branco(renuncia))
            dm.Gravar_Log({QStringLiteral("(40) HOUVE RENÚNCIA A PRAZO RECURSAL?"), naoInformado, fases, false});
    }
    dm.Gravar_Linha(Cabecalho("TF", "50", Tipo_Cadastro(dm, cds), r, cds)
                        + Formata_Campo(QStringLiteral("DS"), 8, data)
                        + Formata_Campo(QStringLiteral("ST"), 1, presenca)
                        + Formata_Campo(QStringLiteral("ST"), 1, renuncia),
                    true);
    ++dm.Contador;
}

} // namespace
} // namespace JULGLIC_

void TdmGERA2025::GeraEDITAL_JULGLIC()
{
    using JULGLIC_::campo;
    if (!Abrir_Arquivo(QStringLiteral("5.06 JULGLIC - Julgamento da Licitação")))
        return;
    Contador = 0;
    if (!Controle_Tem_Registros_Julgamento(Numero_Remessa(), CodEntidade, FAmbienteEdital)) {
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }
    {
        const TBasesAnteriores bases(*this);
        Verificar_Cota_Reservada();
        const TValores valores{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}};
        Abrir_Consulta(JULGLIC_::Selecao10(), CdsAux, valores);
        Abrir_Consulta(JULGLIC_::Selecao20(), CdsAux1, valores);
        Abrir_Consulta(QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE EMPRESA = :ZERO"), CdsAux2,
                       {{QStringLiteral("ZERO"), Variant(qint64(0))}});
        Abrir_Consulta(JULGLIC_::Selecao40(), CdsAux3, valores);
        Abrir_Consulta(JULGLIC_::Selecao50(), CdsAux4, valores);
        Abrir_Controle_Edital();

        JULGLIC_::Escritor e{*this, 0, {}, {}};

        // Record 10.
        Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
        while (!CdsAux.Eof()) {
            // The lowest global price of a works process goes in record 40.
            if (campo(CdsAux, "CRITERIOADJUDICACAO").trimmed() != QLatin1String("4") && e.localizar(CdsAux))
                e.registro10();
            Proximo_Registro();
        }

        // Record 20.
        Atualizar_Progresso(tela.progParcial, -99, CdsAux1.RecordCount(), false);
        for (CdsAux1.First(); !CdsAux1.Eof(); CdsAux1.Next()) {
            if (e.localizar(CdsAux1))
                e.registro20();
            Atualizar_Progresso(tela.progParcial, -99, -99, true);
        }

        // Record 30.
        Atualizar_Progresso(tela.progParcial, -99, CdsAux2.RecordCount(), false);
        for (CdsAux2.First(); !CdsAux2.Eof(); CdsAux2.Next()) {
            e.registro30();
            Atualizar_Progresso(tela.progParcial, -99, -99, true);
        }

        // Record 40.
        Atualizar_Progresso(tela.progParcial, -99, CdsAux3.RecordCount(), false);
        for (CdsAux3.First(); !CdsAux3.Eof(); CdsAux3.Next()) {
            if (e.localizar(CdsAux3))
                e.registro40();
            Atualizar_Progresso(tela.progParcial, -99, -99, true);
        }

        // Record 50.
        Atualizar_Progresso(tela.progParcial, -99, CdsAux4.RecordCount(), false);
        for (CdsAux4.First(); !CdsAux4.Eof(); CdsAux4.Next())
            if (e.localizar(CdsAux4))
                e.registro50();
        if (Contador < 1)
            Gravar_Arquivo_Vazio();
        CdsAux1.Close();
        CdsAux2.Close();
        CdsAux3.Close();
        CdsAux4.Close();
        QControleEdital.Close();
        QAnexos.Close();
    }
    Fechar_Arquivo();
}
