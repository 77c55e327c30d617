// 5.20 DISPENSA: the exemptions and non-competitions of the month.
// Unlike 2025: no submission control, documents or works; items from the bids
// won; the budget allocations in 16, the suppliers in 17; 30 and 40 of the
// month; the criterion only for types 5 and 6. The fields: no consortium
// unit; body TF 2, ST 2 in record 10, which has the unit twice and no
// registration motive, amount, link or e-mail.
#include "generators/2024/TdmGERA2024.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/2024/Registros2024.h"
#include "generators/common/arquivos/EDITAL/DISPENSA/DispensaEdital.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"

namespace DISPENSA_2024_ {

using CamposCds::campo;

QString L(const char* texto)
{
    return QLatin1String(texto);
}

QString F(const char* codigo, int largura, const QString& valor)
{
    return Formata_Campo(QLatin1String(codigo), largura, valor);
}

// Ratified in the month, sent or rectified in the period.
QString Do_Mes()
{
    return QStringLiteral(" AND ((EXTRACT(MONTH FROM CL.DTHOM) = :MES "
                          "AND EXTRACT(YEAR FROM CL.DTHOM) IN (SELECT MEXER FROM CADCLI)) "
                          "OR CL.DTENVIO_TCE BETWEEN :INICIO AND :FIM "
                          "OR (CL.HOUVE_RETIF = 'S' AND CL.DTRETIF BETWEEN :INICIO AND :FIM)) ");
}

QString Tipo_Processo()
{
    return TModuloGerador::SQL_Tipo_Processo_Dispensa(QStringLiteral("'0'"));
}

// The same type, the law read from the article's text as it stands.
QString Tipo_Processo_Por_Posicao()
{
    return Tipo_Processo().replace(QStringLiteral("(SELECT P.NUMERO FROM PEGA_NUMERO(CL.ARTIGO_INCISO) P) LIKE '%14133%'"),
                                   QStringLiteral("(POSITION('14.133' IN CL.ARTIGO_INCISO) > 0 "
                                                  "OR POSITION('14133' IN CL.ARTIGO_INCISO) > 0)"));
}

const char* const kModalidades = " AND ML.DESCMODLEI IN ('INEXIGIBILIDADE', 'INEXIGIBILIDADE ELETRÔNICA', 'DISPENSA', "
                                 "'DISPENSA ELETRÔNICA') "
                                 "AND NOT (ML.DESCMODLEI LIKE '%DISPENSA%' "
                                 "AND TRIM(COALESCE(CL.EXECUCAO_OBRA, '2')) = '1') ";

QString Sql_Processos()
{
    return QStringLiteral("SELECT DISTINCT CL.PK_CADLIC, "
                          "CASE WHEN CL.HOUVE_RETIF = 'S' AND CL.DTRETIF >= CL.DTHOM "
                          "AND EXTRACT(MONTH FROM CL.DTRETIF) > EXTRACT(MONTH FROM CL.DTHOM) "
                          "THEN COALESCE(NULLIF(SUBSTRING(CL.TIPOCADASTRO_TCE FROM 1 FOR 1), ''), 'X') ELSE '1' END "
                          "AS TIPOCADASTRO, CL.PROCLIC AS NROPROCESSO_KWIM, CL.ANO AS ANOEXERCICIOPROCESSO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSO, CAST(CL.ORGAO_TCE AS VARCHAR(10)) AS ORGAORESP, "
                          "CAST(CL.UNIDADE_TCE AS VARCHAR(10)) AS UNIDRESP, ")
           + Tipo_Processo()
           + QStringLiteral(
                 " AS TIPOPROCESSO, CL.DATAE AS DTABERTURA, COALESCE(CL.ESPECIETCE, '2') AS NATUREZAOBJETO, "
                 "SUBSTRING(CL.DISCR FROM 1 FOR 250) AS OBJETO, CL.JUSTIF_CONTRATACAO_GAVRO AS JUSTIFICATIVA, "
                 "SUBSTRING(CL.JUSTIFCONTRATACAOTCE FROM 1 FOR 250) AS RAZAO, "
                 "CASE WHEN CL.DISCR7 LIKE '%GLOBAL%' AND NOT EXISTS (SELECT 1 FROM CADPROLIC L "
                 "WHERE L.FK_CADLIC = CL.PK_CADLIC AND L.LOTELIC IS NULL ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("L"))
           + QStringLiteral(
                 ") THEN 'LOTE' WHEN CL.DISCR7 LIKE '%GLOBAL%' THEN 'GLOBAL' ELSE 'ITEM' END AS PROCESSOPORLOTE, "
                 "CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, CL.NUMLIC, "
                 "CL.ARTIGO_INCISO, "
                 "CASE WHEN CL.ARTIGO_INCISO LIKE '%14133%' OR CL.ARTIGO_INCISO LIKE '%14.133%' THEN '1' ELSE '2' END "
                 "AS LEI_LICITACAO, "
                 "CASE WHEN CL.DISCR7 LIKE '%MAIOR DESCONTO%' THEN '1' "
                 "WHEN UPPER(CL.DISCR7) LIKE '%MENOR ACRESCIMO%' AND CL.REDUZ = 'P' AND CL.FLG_TABELA_REF = 'S' "
                 "THEN '2' ELSE '3' END AS TIPOSCRITERIO "
                 "FROM CADLIC CL")
           + L(RegistrosEdital::kModalidade)
           + QStringLiteral("JOIN CADLICITACAO LIC ON LIC.FK_CADLIC = CL.PK_CADLIC "
                            "LEFT JOIN CONTRATOS CON ON CON.FK_CADLICITACAO = LIC.PK_CADLICITACAO ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CON"))
           + QStringLiteral("LEFT JOIN PUBLICLIC PUB ON PUB.FK_CADLIC = CL.PK_CADLIC AND PUB.EDITAL = 'S' ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("PUB"))
           + QStringLiteral("LEFT JOIN CADPROLIC CPL ON CPL.FK_CADLIC = CL.PK_CADLIC ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CPL"))
           + QStringLiteral("WHERE CL.COMP = '3' AND CL.DTHOM IS NOT NULL AND CL.EMPRESA = :EMPRESA")
           + QString::fromUtf8(kModalidades) + Do_Mes() + TModuloGerador::SQL_Da_Base({"CL", "MA", "ML", "LIC"})
           + QStringLiteral(" ORDER BY CL.PK_CADLIC, COALESCE(CL.CODTCE, CL.NUMERO)");
}

// The bids won of the process (:PK_CADLIC) with the process's columns.
QString Sql_Lances(const QString& tipo, const QString& colunas, const QString& juncoes, const QString& condicoes,
                   const QString& cauda)
{
    return QStringLiteral("SELECT DISTINCT CL.PROCLIC AS NROPROCESSO_KWIM, CL.ANO AS ANOEXERCICIOPROCESSO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSO, ")
           + tipo + QStringLiteral(" AS TIPOPROCESSO, ") + colunas
           + QStringLiteral(" FROM CADPRO CP "
                            "JOIN CADPROLIC_DETALHE CD ON CD.PK_CADPROLIC_DETALHE = CP.FK_CADPROLIC_DETALHE "
                            "JOIN CADPROLIC CPL ON CPL.PK_CADPROLIC = CD.FK_CADPROLIC "
                            "JOIN CADLIC CL ON CL.PK_CADLIC = CPL.FK_CADLIC")
           + L(RegistrosEdital::kModalidade) + juncoes
           + QStringLiteral(" WHERE CL.PK_CADLIC = :PK_CADLIC AND CP.SUBEM = 1 ") + condicoes
           + TModuloGerador::SQL_Da_Base({"CP", "CD", "CPL", "CL", "MA", "ML"}) + cauda;
}

const char* const kPorLote = " AND CPL.LOTELIC IS NOT NULL AND CL.DISCR7 LIKE '%GLOBAL%' ";

QString Cadest()
{
    return QStringLiteral(" JOIN CADEST CE ON CE.PK_CADEST = CP.FK_CADEST ") + TModuloGerador::SQL_Da_Base(QStringLiteral("CE"));
}

QString Sql_Lotes()
{
    return Sql_Lances(Tipo_Processo_Por_Posicao(),
                      QStringLiteral("COALESCE(SUBSTRING(CPL.LOTELIC FROM 5 FOR 4), '') AS NROLOTE, CLL.DESCR AS DESCLOTE"),
                      QStringLiteral(" JOIN CADLOTELIC CLL ON CPL.FK_CADLOTELIC = CLL.PK_CADLOTELIC "),
                      L(kPorLote) + TModuloGerador::SQL_Da_Base(QStringLiteral("CLL")),
                      QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6"));
}

QString Sql_Itens()
{
    return Sql_Lances(Tipo_Processo(),
                      QStringLiteral("CPL.ITEM_AG AS NROITEM, CP.CADPRO, ") + L(RegistrosEdital::kCodItem)
                          + QStringLiteral(" AS CODITEM"),
                      Cadest(), QString(), QStringLiteral(" ORDER BY 1, NROITEM, CODITEM"));
}

QString Sql_Itens_Lote()
{
    return Sql_Lances(Tipo_Processo(),
                      QStringLiteral("COALESCE(SUBSTRING(CPL.LOTELIC FROM 5 FOR 4), '') AS NROLOTE, CE.CADPRO, ")
                          + L(RegistrosEdital::kCodItem) + QStringLiteral(" AS CODITEM"),
                      Cadest(), L(kPorLote), QStringLiteral(" ORDER BY NROLOTE, CODITEM, CADPRO"));
}

QString Sql_Cotacoes()
{
    return Sql_Lances(Tipo_Processo(),
                      QStringLiteral("CP.CADPRO, ") + L(RegistrosEdital::kCodItem) + QStringLiteral(" AS CODITEM, ")
                          + L(RegistrosEdital::kLote)
                          + QStringLiteral(" AS NROLOTE, CPL.VAMED1 AS VLCOTPRECOSUNITARIO, CPL.QUAN1 AS QUANTIDADE"),
                      Cadest(), QString(), QStringLiteral(" ORDER BY NROLOTE, CODITEM, CADPRO"));
}

QString Saldos()
{
    return QStringLiteral(" FROM CADPROLIC_DETALHE_FIC_SALDO(-1, -1, '', '', '') Z ");
}

// The process's allocations (:PK_CADLIC) with a balance.
QString Sql_Fichas(const TModuloGerador& dm)
{
    return QStringLiteral("SELECT CL.PROCLIC AS NROPROCESSO_KWIM, CL.NUMLIC, "
                          "COALESCE(NULLIF(TRIM(TU.CODTCE), ''), DD.ORGAO || '0' || DD.UNIDADE) AS CODUNIDADE, "
                          "DD.FUNCAO AS CODFUNCAO, DD.SUBFUNCAO AS CODSUBFUNCAO, DD.PROGRAMA AS CODPROGRAMA, "
                          "DD.PROJATIV AS IDACAO, CAST(NULL AS VARCHAR(4)) AS IDSUBACAO, "
                          "SUBSTRING(TC.CATEC FROM 1 FOR 1) || SUBSTRING(TC.CATEC FROM 3 FOR 1) || "
                          "SUBSTRING(TC.CATEC FROM 5 FOR 2) || SUBSTRING(TC.CATEC FROM 8 FOR 2) AS NATUREZADESPESA, ")
           + dm.SQL_Fonte_Recurso(QStringLiteral("DD"), false)
           + QStringLiteral(" AS CODFONTERECURSOS, SUM(Z.VALORADT) AS VLRECURSO") + Saldos()
           + QStringLiteral("JOIN CADPROLIC_DETALHE CPD ON CPD.NUMLIC = Z.NUMLIC AND CPD.ITEM = Z.ITEM AND CPD.DB = Z.DB "
                            "JOIN CADPROLIC CPL ON CPL.PK_CADPROLIC = CPD.FK_CADPROLIC "
                            "JOIN CADLIC CL ON CL.PK_CADLIC = CPL.FK_CADLIC "
                            "LEFT JOIN DESDIS DD ON DD.FICHA = Z.FICHA AND DD.DB = Z.DB "
                            "LEFT JOIN TABCATEC TC ON TC.CATEC = DD.CATEC "
                            "LEFT JOIN TABUNIDADE TU ON TU.CODLO = DD.CODLO AND TU.DB = DD.DB "
                            "WHERE CL.PK_CADLIC = :PK_CADLIC ")
           + TModuloGerador::SQL_Da_Base({"CPL", "CL"})
           + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 HAVING SUM(Z.VALORADT) > 0 ORDER BY 3, 4, 5, 6, 7, 9, 10");
}

// The process's items with a balance and no allocation (:PK_CADLIC).
QString Sql_Sem_Ficha()
{
    return QStringLiteral("SELECT CL.PROCLIC AS NROPROCESSO_KWIM, CL.NUMLIC, Z.ITEM") + Saldos()
           + QStringLiteral("LEFT JOIN CADPROLIC_DETALHE CPD ON CPD.NUMLIC = Z.NUMLIC AND CPD.ITEM = Z.ITEM AND CPD.DB = Z.DB "
                            "JOIN CADPROLIC CPL ON CPL.PK_CADPROLIC = CPD.FK_CADPROLIC "
                            "JOIN CADLIC CL ON CL.PK_CADLIC = CPL.FK_CADLIC "
                            "WHERE CL.PK_CADLIC = :PK_CADLIC "
                            "AND Z.FICHA IS NULL AND ((Z.QTDENC <> Z.QTDADT) OR (Z.VALORENC <> Z.VALORADT)) ")
           + TModuloGerador::SQL_Da_Base({"CPL", "CL"}) + QStringLiteral(" ORDER BY 3");
}

// The discounts (30) or additions (40) of the process that the month brings.
QString Sql_Descontos(bool acrescimo)
{
    QString sql = DISPENSA_::Sql_Descontos(acrescimo);
    const QString ordem = QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10");
    sql.chop(ordem.size());
    return sql + Do_Mes() + QStringLiteral("  order by 1,2,3,4,5,6,7,8,9");
}

const char* const kFechoDispensa = ". Esse campo se torna visível quando o campo \"Base Legal - Art. 24, I e II\" for \"Não\".";
const char* const kOndeTribunal = "Informar em: COMPRAS > Cad.Licitação > Aba Tribunal de Contas ";
namespace D = Dispensa;

const D::TTabela& k10()
{
    static const D::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&D::TValores::registro>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&D::TValores::tipoCadastro>},
        {.nome = "leiLicitacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&D::TValores::lei>},
        {.nome = "codOrgaoResp", .tipo = u"ST", .tamanho = 2, .valor = Membro<&D::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&D::TValores::unidade>},
        {.nome = "codUnidadeSubRespRepetida", .tipo = u"ST", .tamanho = 8, .valor = Membro<&D::TValores::unidade>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&D::TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&D::TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&D::TValores::tipoProcesso>},
        {.nome = "dtAbertura", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::dataAbertura>},
        {.nome = "naturezaObjeto", .tipo = u"TF", .tamanho = 1, .valor = Membro<&D::TValores::naturezaObjeto>},
        {.nome = "tipoCriterio", .tipo = u"ST", .tamanho = 1, .valor = Membro<&D::TValores::criterio>},
        {.nome = "objeto", .tipo = u"ST", .tamanho = 500, .valor = Membro<&D::TValores::objeto>},
        {.nome = "justificativa", .tipo = u"ST", .tamanho = 250, .valor = Membro<&D::TValores::justificativa>},
        {.nome = "razao", .tipo = u"ST", .tamanho = 250, .valor = Membro<&D::TValores::razao>},
        {.nome = "dtPublicacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::dataPublicacao>},
        {.nome = "veiculoPublicacao", .tipo = u"ST", .tamanho = 50, .valor = Membro<&D::TValores::veiculo>},
        {.nome = "processoPorLote", .tipo = u"TF", .tamanho = 1, .valor = Membro<&D::TValores::porLote>},
    };
    return t;
}

const D::TTabela& k11()
{
    static const D::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&D::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&D::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&D::TValores::unidade>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&D::TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&D::TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"ST", .tamanho = 1, .valor = Membro<&D::TValores::tipoProcesso>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&D::TValores::lote>},
        {.nome = "dscLote", .tipo = u"SE", .tamanho = 250, .valor = Membro<&D::TValores::dscLote>},
    };
    return t;
}

const D::TTabela& k12()
{
    static const D::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&D::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&D::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&D::TValores::unidade>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&D::TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&D::TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&D::TValores::tipoProcesso>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&D::TValores::codItem>},
        {.nome = "nroItem", .tipo = u"ST", .tamanho = 5, .valor = Membro<&D::TValores::nroItem>},
    };
    return t;
}

const D::TTabela& k13()
{
    static const D::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&D::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&D::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&D::TValores::unidade>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&D::TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&D::TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&D::TValores::tipoProcesso>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&D::TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&D::TValores::codItem>},
    };
    return t;
}

const D::TTabela& k14()
{
    static const D::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&D::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&D::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&D::TValores::unidade>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&D::TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&D::TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&D::TValores::tipoProcesso>},
        {.nome = "tipoResp", .tipo = u"TF", .tamanho = 1, .valor = Membro<&D::TValores::tipoResponsavel>},
        {.nome = "nroCPFResp", .tipo = u"ST", .tamanho = 11, .valor = Membro<&D::TValores::cpf>},
    };
    return t;
}

const D::TTabela& k15()
{
    static const D::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&D::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&D::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&D::TValores::unidade>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&D::TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&D::TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&D::TValores::tipoProcesso>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&D::TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&D::TValores::codItem>},
        {.nome = "vlCotPrecosUnitario", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&D::TValores::preco>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&D::TValores::quantidade>},
    };
    return t;
}

const D::TTabela& k17()
{
    static const D::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&D::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&D::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&D::TValores::unidade>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&D::TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&D::TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&D::TValores::tipoProcesso>},
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&D::TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&D::TValores::documento>},
        {.nome = "nroInscricaoEstadual", .tipo = u"ST", .tamanho = 30, .valor = Membro<&D::TValores::inscricaoEstadual>},
        {.nome = "ufInscricaoEstadual", .tipo = u"TF", .tamanho = 2, .valor = Membro<&D::TValores::uf>},
        {.nome = "nroCertidaoInss", .tipo = u"ST", .tamanho = 30, .valor = Membro<&D::TValores::nroInss>},
        {.nome = "dtEmissaoCertidaoInss", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::emissaoInss>},
        {.nome = "dtValidadeCertidaoInss", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::validadeInss>},
        {.nome = "nroCertidaoFgts", .tipo = u"ST", .tamanho = 30, .valor = Membro<&D::TValores::nroFgts>},
        {.nome = "dtEmissaoCertidaoFgts", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::emissaoFgts>},
        {.nome = "dtValidadeCertidaoFgts", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::validadeFgts>},
        {.nome = "nroCertidaoCndt", .tipo = u"ST", .tamanho = 30, .valor = Membro<&D::TValores::nroCndt>},
        {.nome = "dtEmissaoCertidaoCndt", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::emissaoCndt>},
        {.nome = "dtValidadeCertidaoCndt", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::validadeCndt>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&D::TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&D::TValores::codItem>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&D::TValores::quantidade>},
        {.nome = "vlItem", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&D::TValores::valorItem>},
    };
    return t;
}

const D::TTabela& k20()
{
    static const D::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&D::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&D::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&D::TValores::unidade>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&D::TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&D::TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&D::TValores::tipoProcesso>},
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&D::TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&D::TValores::documento>},
        {.nome = "dtCredenciamento", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::dataCredenciamento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&D::TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&D::TValores::codItem>},
        {.nome = "nroInscricaoEstadual", .tipo = u"ST", .tamanho = 30, .valor = Membro<&D::TValores::inscricaoEstadual>},
        {.nome = "ufInscricaoEstadual", .tipo = u"TF", .tamanho = 2, .valor = Membro<&D::TValores::uf>},
        {.nome = "nroCertidaoInss", .tipo = u"ST", .tamanho = 30, .valor = Membro<&D::TValores::nroInss>},
        {.nome = "dtEmissaoCertidaoInss", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::emissaoInss>},
        {.nome = "dtValidadeCertidaoInss", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::validadeInss>},
        {.nome = "nroCertidaoFgts", .tipo = u"ST", .tamanho = 30, .valor = Membro<&D::TValores::nroFgts>},
        {.nome = "dtEmissaoCertidaoFgts", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::emissaoFgts>},
        {.nome = "dtValidadeCertidaoFgts", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::validadeFgts>},
        {.nome = "nroCertidaoCndt", .tipo = u"ST", .tamanho = 30, .valor = Membro<&D::TValores::nroCndt>},
        {.nome = "dtEmissaoCertidaoCndt", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::emissaoCndt>},
        {.nome = "dtValidadeCertidaoCndt", .tipo = u"DS", .tamanho = 8, .valor = Membro<&D::TValores::validadeCndt>},
    };
    return t;
}

// Records 30 and 40.
const D::TTabela& k30()
{
    static const D::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&D::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&D::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&D::TValores::unidade>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&D::TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&D::TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&D::TValores::tipoProcesso>},
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&D::TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&D::TValores::documento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&D::TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&D::TValores::codItem>},
        {.nome = "vlPercentual", .tipo = u"VL", .tamanho = 6, .valor = Membro<&D::TValores::percentual>},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<D::TValores>(QStringLiteral("DISPENSA"), {{"10", &k10()}, {"11", &k11()}, {"12", &k12()},
        {"13", &k13()}, {"14", &k14()}, {"15", &k15()}, {"17", &k17()}, {"20", &k20()}, {"30", &k30()}});
}

const char* const kFichas = "(16) CLASSIFICAÇÃO DAS FICHAS";
const char* const kOndeFichas = "VERIFICAR EM: COMPRAS >> LICITAÇÕES >> ADITAMENTOS >> APOSTILAMENTO";

struct Gravador {
    TdmGERA2024& dm;
    QString pk, numlic, processoKwim, exercicio, nroProcesso, tipoProcesso;
    TModuloGerador::TResponsavelEdital r;

    TModuloGerador::TValores Chave() const
    {
        return {{QStringLiteral("PK_CADLIC"), Variant(qint64(pk.toLongLong()))}};
    }
    // Record type, body zero-filled and unit.
    QString inicio(const char* registro) const
    {
        return F("TF", 2, L(registro)) + F("TF", 2, r.orgao) + F("ST", 8, r.unidade);
    }
    D::TCabecalho cabecalho() const
    {
        return {.r = r, .exercicio = exercicio, .nroProcesso = nroProcesso, .tipoProcesso = tipoProcesso};
    }
    QString processo() const
    {
        return F("ST", 4, exercicio) + F("ST", 16, nroProcesso) + F("TF", 1, tipoProcesso);
    }
    void abrir(const QString& sql, TClientDataSet& cds, const TModuloGerador::TValores& valores)
    {
        dm.Abrir_Consulta(sql, cds, valores);
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    }
    void linha(const QString& texto, TClientDataSet* item)
    {
        dm.Gravar_Linha(texto, true);
        if (item)
            dm.listaItensRemessa.append(campo(*item, "CADPRO"));
    }
    void linha(const D::TTabela& tabela, const D::TValores& v, TClientDataSet* item)
    {
        linha(Formata_Registro(tabela, v), item);
    }
    bool registro10();
    void registro11();
    void registro12();
    void registro13();
    void registro14();
    void registro15();
    void registro16();
    void registro17ou20();
    void registros30e40();
};

// True when the process is by batch.
bool Gravador::registro10()
{
    TClientDataSet& cds = dm.CdsAux;
    pk = campo(cds, "PK_CADLIC");
    numlic = campo(cds, "NUMLIC");
    processoKwim = campo(cds, "NROPROCESSO_KWIM");
    exercicio = campo(cds, "ANOEXERCICIOPROCESSO");
    nroProcesso = campo(cds, "NROPROCESSO");
    tipoProcesso = campo(cds, "TIPOPROCESSO").trimmed();
    const QString tipoCadastro = campo(cds, "TIPOCADASTRO");
    if (tipoCadastro.trimmed() == u"X")
        dm.Gravar_Log({QStringLiteral("(10) TIPO - RETIFICAÇÃO/ANULAÇÃO/REVOGAÇÃO/MODIFICAÇÃO"),
                       QStringLiteral("NÃO INFORMADO. PROCESSO NRO: ") + processoKwim,
                       QStringLiteral("INFORMAR EM COMPRAS >> CAD. LICITAÇÃO >> TRIBUNAL DE CONTAS"), false});
    r = dm.Responsavel_Homologacao(campo(cds, "ORGAORESP"), campo(cds, "UNIDRESP"), campo(cds, "EXERCICIOHOMOLOGACAO"));
    const DISPENSA_::TPublicacao pub = DISPENSA_::Abrir_Publicacao(dm, pk);
    // Only an empty text is missing here; blanks pass.
    if (campo(cds, "JUSTIFICATIVA").isEmpty())
        dm.Gravar_Log({QStringLiteral("Justificativa da Dispensa/inexigibilidade"),
                       QStringLiteral("Justificativa da Dispensa/inexigibilidade deve ser informado: ") + processoKwim
                           + QString::fromUtf8(kFechoDispensa),
                       QString::fromUtf8(kOndeTribunal), false});
    if (campo(cds, "RAZAO").isEmpty())
        dm.Gravar_Log({QStringLiteral("Razão da escolha do Fornecedor da Dispensa/inexigibilidade"),
                       QStringLiteral("Razão da escolha do Fornecedor da Dispensa/inexigibilidade deve ser informado: ")
                           + processoKwim + QString::fromUtf8(kFechoDispensa),
                       QString::fromUtf8(kOndeTribunal), false});
    DISPENSA_::Verificar_Publicacao(dm, pub, processoKwim);
    const bool porLote = campo(cds, "PROCESSOPORLOTE").trimmed() == u"LOTE";
    DISPENSA_::Verificar_Artigo(dm, cds, processoKwim);
    const QString objeto = DISPENSA_::Limpo(campo(cds, "OBJETO"));
    const QString justificativa = DISPENSA_::Limpo(campo(cds, "JUSTIFICATIVA"));
    const QString razao = DISPENSA_::Limpo(campo(cds, "RAZAO"));
    DISPENSA_::Verificar_Abertura(dm, cds, pub, processoKwim);
    const bool comCriterio = tipoProcesso == u"5" || tipoProcesso == u"6";
    const D::TValores v{.registro = QStringLiteral("10"),
                        .tipoCadastro = tipoCadastro,
                        .orgao = r.orgao,
                        .unidade = r.unidade,
                        .exercicio = exercicio,
                        .nroProcesso = nroProcesso,
                        .tipoProcesso = tipoProcesso,
                        .lei = campo(cds, "LEI_LICITACAO"),
                        .dataAbertura = CamposCds::data(cds, "DTABERTURA"),
                        .naturezaObjeto = campo(cds, "NATUREZAOBJETO"),
                        .criterio = comCriterio ? campo(cds, "TIPOSCRITERIO") : QString(),
                        .objeto = objeto,
                        .justificativa = justificativa,
                        .razao = razao,
                        .dataPublicacao = pub.data,
                        .veiculo = pub.veiculo,
                        .porLote = porLote ? QStringLiteral("1") : QStringLiteral("2")};
    dm.Gravar_Linha(Formata_Registro(k10(), v), true);
    return porLote;
}

void Gravador::registro11()
{
    TClientDataSet& cds = dm.CdsAux2;
    abrir(Sql_Lotes(), cds, Chave());
    for (; !cds.Eof(); cds.Next()) {
        const QString lote = campo(cds, "NROLOTE");
        const QString descricao = campo(cds, "DESCLOTE");
        if (descricao.trimmed().isEmpty())
            dm.Gravar_Log({QStringLiteral("(11) DESCRIÇÃO DO LOTE"),
                           QStringLiteral("NÃO INFORMADO. Processo: ") + processoKwim + QStringLiteral(". Lote: ") + lote,
                           QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÕES >> FASES DA LICITAÇÃO >> LOTES"), false});
        linha(k11(), D::Valores_Item("11", cabecalho(), cds), nullptr);
    }
}

void Gravador::registro12()
{
    TClientDataSet& cds = dm.CdsAux2;
    abrir(Sql_Itens(), cds, Chave());
    for (; !cds.Eof(); cds.Next())
        linha(k12(), D::Valores_Item("12", cabecalho(), cds), &cds);
}

void Gravador::registro13()
{
    TClientDataSet& cds = dm.CdsAux2;
    abrir(Sql_Itens_Lote(), cds, Chave());
    for (; !cds.Eof(); cds.Next())
        linha(k13(), D::Valores_Item("13", cabecalho(), cds), &cds);
}

void Gravador::registro14()
{
    TClientDataSet& cds = dm.CdsAux2;
    dm.Abrir_Consulta(DISPENSA_::Sql_Responsaveis(), cds, Chave());
    for (; !cds.Eof(); cds.Next()) {
        const QString tipo = campo(cds, "TIPORESP");
        if (!(tipo > QLatin1String("0") && tipo < QLatin1String("8")))
            continue;
        linha(k14(), D::Valores_Responsavel(cabecalho(), cds), nullptr);
    }
    cds.Close();
}

void Gravador::registro15()
{
    TClientDataSet& cds = dm.CdsAux2;
    abrir(Sql_Cotacoes(), cds, Chave());
    for (; !cds.Eof(); cds.Next())
        linha(k15(), D::Valores_Item("15", cabecalho(), cds), &cds);
}

void Gravador::registro16()
{
    TClientDataSet& fichas = dm.CdsAux2;
    TClientDataSet& semFicha = dm.CdsAux8;
    abrir(Sql_Fichas(dm), fichas, Chave());
    dm.Abrir_Consulta(Sql_Sem_Ficha(), semFicha, Chave());
    if (fichas.Eof())
        return;
    for (; !semFicha.Eof(); semFicha.Next())
        dm.Gravar_Log({QString::fromUtf8(kFichas),
                       QStringLiteral("FICHA NÃO INFORMADA PARA O PROCESSO ") + campo(semFicha, "NROPROCESSO_KWIM")
                           + QStringLiteral(", ITEM ") + campo(semFicha, "ITEM"),
                       QString::fromUtf8(kOndeFichas), false});
    for (; !fichas.Eof(); fichas.Next()) {
        if (campo(fichas, "NATUREZADESPESA").trimmed().isEmpty())
            dm.Gravar_Log({QString::fromUtf8(kFichas),
                           QStringLiteral("VERIFICAR SE FOI FEITA A CLASSIFICAÇÃO DAS FICHAS PARA O PROC. LICIT. NRO. ")
                               + processoKwim + QLatin1Char('.'),
                           QString::fromUtf8(kOndeFichas), false});
        linha(inicio("16") + processo() + F("TF", 2, dm.CodigoSicom) + F("ST", 8, campo(fichas, "CODUNIDADE"))
                  + F("ST", 2, campo(fichas, "CODFUNCAO")) + F("ST", 3, campo(fichas, "CODSUBFUNCAO"))
                  + F("ST", 4, campo(fichas, "CODPROGRAMA")) + F("ST", 4, campo(fichas, "IDACAO"))
                  + F("ST", 4, campo(fichas, "IDSUBACAO")) + F("ST", 6, campo(fichas, "NATUREZADESPESA"))
                  + F("TF", 7, campo(fichas, "CODFONTERECURSOS")),
              nullptr);
    }
}

// The suppliers: won items (17) or a public call's accredited (20).
void Gravador::registro17ou20()
{
    const bool chamada = tipoProcesso == u"3" || tipoProcesso == u"4";
    if (!chamada && QStringLiteral("3, 4").contains(tipoProcesso))
        return;
    TClientDataSet& cds = dm.CdsAux2;
    abrir(DISPENSA_::Sql_Fornecedores(chamada), cds,
          chamada ? Chave() : TModuloGerador::TValores{{QStringLiteral("NUMLIC"), Variant(qint64(numlic.toLongLong()))}});
    for (; !cds.Eof(); cds.Next()) {
        dm.Adicionar_Fornecedor_Remessa(campo(cds, "CODIF"));
        const QStringList c = DISPENSA_::Certidoes(dm, campo(cds, "PK_DESFOR"));
        if (!chamada) {
            DISPENSA_::Verificar_Certidoes(dm, cds, c);
            RegistrosEdital::Verificar_Tipo_Documento(dm, cds);
            linha(k17(), D::Valores_Fornecedor("17", cabecalho(), cds, c), &cds);
            continue;
        }
        RegistrosEdital::Verificar_Tipo_Documento(dm, cds);
        if (campo(cds, "DATACREDENCIAMENTO").trimmed().isEmpty())
            dm.Gravar_Log({QStringLiteral("DATA DE CREDENCIAMENTO"),
                           QStringLiteral("NÃO INFORMADO. Proc. Licit: ") + campo(cds, "NROPROCESSO_KWIM")
                               + QStringLiteral(" sem data de credenciamento do fornecedor cód.: ") + campo(cds, "CODIF"),
                           QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÃO >> CAD. LICIT. >> FASES >> "
                                          "PROPONENTES/CREDENCIAMENTO"),
                           false});
        linha(k20(), D::Valores_Fornecedor("20", cabecalho(), cds, c), &cds);
    }
    cds.Close();
}

void Gravador::registros30e40()
{
    TClientDataSet& cds = dm.CdsAux6;
    TModuloGerador::TValores valores = dm.Valores_Licitacoes_Mes();
    valores.emplace_back(QStringLiteral("PK_CADLIC"), Variant(qint64(pk.toLongLong())));
    for (const auto& [registro, acrescimo] : {std::pair{"30", false}, std::pair{"40", true}}) {
        abrir(Sql_Descontos(acrescimo), cds, valores);
        for (; !cds.Eof(); cds.Next())
            linha(k30(), D::Valores_Desconto(registro, cabecalho(), cds), nullptr);
        cds.Close();
    }
}

} // namespace DISPENSA_2024_

void TdmGERA2024::GeraAM_DISPENSA()
{
    using namespace DISPENSA_2024_;
    if (!Abrir_Arquivo_Licitacao())
        return;
    {
        const TBasesAnteriores bases(*this);
        Abrir_Consulta(Sql_Processos(), CdsAux, Valores_Licitacoes_Mes());
        if (CdsAux.Eof()) {
            Gravar_Arquivo_Vazio();
        } else {
            Gravador e{*this, {}, {}, {}, {}, {}, {}, {}};
            Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
            for (; !CdsAux.Eof(); Proximo_Registro()) {
                const bool porLote = e.registro10();
                if (porLote)
                    e.registro11();
                e.registro12();
                if (porLote)
                    e.registro13();
                e.registro14();
                e.registro15();
                e.registro16();
                e.registro17ou20();
                e.registros30e40();
            }
        }
    }
    Fechar_Arquivo();
}
