// 4.18 REGADESAO: the entity's adhesions to another body's price
// registration that the month brings.
// Unlike 2020: record 10 has no registration kind and no year of the
// notice; a rectification brings no adhesion into the month; a winner
// without a document type of CNPJ or CPF is sent as type 3 under its code;
// an adhesion without a responsible of court type 01 is still sent, its
// CPF missing; the managing body's process number is the whole text when
// nothing comes before its first "/"; the body and unit of an adhesion
// ratified in an earlier exercise come from that exercise's database
// however far back it lies.
#include "generators/2019/Registros2019.h"

#include "generators/common/modulo/Adesoes.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/ItensLicitacao.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace REGADESAO_2019_ {

QString L(const char* texto)
{
    return QLatin1String(texto);
}

QString Condicoes()
{
    return Adesoes::Condicoes(false);
}

const char* const kLote = "SUBSTRING(CPL.LOTELIC FROM 5 FOR 4)";
const char* const kProduto = " LEFT JOIN CADEST CE ON CE.CADPRO = CP.CADPRO";
const char* const kVencedor =
    "CASE DF.CODTIP WHEN '02' THEN 1 WHEN '01' THEN 2 ELSE 3 END AS TIPODOCUMENTO, "
    "CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.AUDESP_NUMERO ELSE CAST(DF.CODIF AS VARCHAR(20)) END "
    "AS NRODOCUMENTO";

// The adhesions with their responsible of type 01, a process's rows
// together, the one with a CPF first; one without is still sent.
QString Selecao10()
{
    return Adesoes::Colunas_Adesoes() + Adesoes::Origem()
           + QStringLiteral("LEFT JOIN CADLIC_SESSAO CS ON CS.NUMLIC = CL.NUMLIC")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CS"))
           + QStringLiteral(" LEFT JOIN RESPFASELIC RSP ON RSP.NUMLIC = CS.NUMLIC AND RSP.SESSAO = CS.SESSAO "
                            "AND RSP.CODIGO_TCE = 1 AND RSP.DB = CS.DB "
                            "LEFT JOIN DESFOR DF ON DF.CODIF = RSP.CODIF AND DF.DB = CL.DB")
           + Condicoes() + QStringLiteral(" ORDER BY 3, 4, 1, NROCPFRESPONSAVEL NULLS LAST");
}

QString Selecao11()
{
    return QStringLiteral("SELECT DISTINCT ") + L(Adesoes::kChave) + QStringLiteral(", ") + L(kLote)
           + QStringLiteral(" AS NROLOTE, CLL.DESCR AS DSCLOTE ") + Adesoes::Origem()
           + QStringLiteral("LEFT JOIN CADLOTELIC CLL ON CLL.NUMLIC = CPL.NUMLIC AND CLL.LOTELIC = CPL.LOTELIC")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CLL")) + Condicoes()
           + QStringLiteral(" AND CPL.LOTELIC IS NOT NULL ORDER BY 1, 2, 3");
}

// Columns of an item row after the adhesion's key: product, `meio`, the
// item's code and `fim`.
QString Item(const QString& meio, const QString& fim, const QString& juncoes, const char* condicao = "")
{
    return QStringLiteral("SELECT DISTINCT ") + L(Adesoes::kChave) + QStringLiteral(", CP.CADPRO, ") + meio
           + L(ItensLicitacao::kCodItem) + QStringLiteral(" AS CODITEM") + fim + QStringLiteral(" ")
           + Adesoes::Origem() + L(kProduto) + TModuloGerador::SQL_Da_Base(QStringLiteral("CE")) + juncoes
           + Condicoes() + QLatin1String(condicao);
}

QString Selecao12()
{
    return Item(QString(), QStringLiteral(", CPL.ITEM_AG AS NROITEM"), QString()) + QStringLiteral(" ORDER BY 1, 2, 3, 4");
}

QString Selecao13()
{
    return Item(L(kLote) + QStringLiteral(" AS NROLOTE, "), QString(), QString(), " AND CPL.LOTELIC IS NOT NULL")
           + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5");
}

QString Selecao14()
{
    return Item(L(kLote) + QStringLiteral(" AS NROLOTE, "),
                QStringLiteral(", CO.DTORC AS DTCOTACAO, CPL.VAMED1 AS PRECOUNI, CPL.QUAN1 AS QUANTIDADE"),
                QStringLiteral(" LEFT JOIN CADORC CO ON CO.NUMLIC = CPL.NUMLIC AND CO.ID_CADORC = CPL.ID_CADORC "
                               "AND CO.DB = CPL.DB"))
           + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5");
}

QString Selecao15()
{
    return Item(L(kLote) + QStringLiteral(" AS NROLOTE, "),
                QStringLiteral(", CP.VAUN1 AS PRECOUNITARIO, CP.QUAN1 AS QUANTIDADELICITADA, "
                               "CP.QTDADT AS QUANTIDADEADERIDA, ")
                    + L(kVencedor),
                L(Adesoes::kFornecedor) + TModuloGerador::SQL_Da_Base({"DF"}))
           + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5");
}

QString Selecao20()
{
    return Item(QStringLiteral("CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
                               "CAST(CL.ORGAO_TCE AS VARCHAR(10)) AS ORGAORESP, "
                               "CAST(CL.UNIDADE_TCE AS VARCHAR(10)) AS UNIDRESP, ")
                    + L(kLote) + QStringLiteral(" AS NROLOTE, "),
                QStringLiteral(", CF.PERCF AS PERCDESCONTO, ") + L(kVencedor),
                L(Adesoes::kFornecedor) + TModuloGerador::SQL_Da_Base({"DF"})
                    + QStringLiteral(" LEFT JOIN CADPRO_FINAL CF ON CF.NUMLIC = CP.NUMLIC "
                                     "AND CF.ULT_SESSAO = CP.ULT_SESSAO AND CF.ITEMP = CP.ITEMP AND CF.SUBEM = CP.SUBEM")
                    + TModuloGerador::SQL_Da_Base({"CF"}),
                " AND CL.DISCR7 LIKE '%MAIOR DESCONTO%'")
           + QStringLiteral(" ORDER BY 1, 2, 7, 8, 3");
}

// The 12-character tables, record 10 without the registration kind and the
// notice's year.
Adesoes::TTabelas Tabelas_Do_Ano()
{
    static const Adesoes::TTabela k10 =
        Sem_Campo(Sem_Campo(*Adesoes::Tabelas_Processo12().registro10, "tipoCadastro"), "exercicioEdital");
    Adesoes::TTabelas t = Adesoes::Tabelas_Processo12();
    t.registro10 = &k10;
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Adesoes::Descrever_Tabelas(Tabelas_Do_Ano());
}

void GeraAM_REGADESAO(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    Adesoes::Abrir_Selecoes(dm, {Selecao10(), Selecao11(), Selecao12(), Selecao13(), Selecao14(), Selecao15(),
                                 Selecao20()});
    Adesoes::Escrever(dm, {.regra = Homologados::Ambos_Qualquer_Ano, .chave = &Adesoes::Chave_Exercicio_Numero, .processo = "NUMLIC",
                           .tabelas = Tabelas_Do_Ano()});
    dm.Fechar_Arquivo();
}

} // namespace REGADESAO_2019_
