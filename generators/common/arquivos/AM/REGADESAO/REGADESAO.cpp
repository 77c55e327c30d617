// An adhesion without a responsible of court type 01 is still sent, its
// CPF missing; the managing body's process number is the whole text when
// nothing comes before its first "/"; the body and unit of an adhesion
// ratified in an earlier exercise come from that exercise's database
// however far back it lies.
#include "generators/common/arquivos/AM/REGADESAO/REGADESAO.h"

#include "generators/common/arquivos/AM/REGADESAO/Adesoes.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/ItensLicitacao.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace REGADESAO_AM_ {

// Wraps the plain SQL constants so they can join a QString sum with +; two bare char pointers
// cannot be added in C++.
QString L(const char* texto)
{
    return QLatin1String(texto);
}

// Four characters from the fifth on: a LOTELIC of '00000012' gives '0012'. A null LOTELIC stays
// null.
const char* const kLote = "SUBSTRING(CPL.LOTELIC FROM 5 FOR 4)";
const char* const kProduto = " LEFT JOIN CADEST CE ON CE.CADPRO = CP.CADPRO";
// CODTIP '02' gives type 1 and '01' gives type 2, both with AUDESP_NUMERO; any other value, null
// included, gives type 3 with CODIF as text. The query must bring the alias DF, which here comes
// from Adesoes::kFornecedor.
const char* const kVencedor =
    "CASE DF.CODTIP WHEN '02' THEN 1 WHEN '01' THEN 2 ELSE 3 END AS TIPODOCUMENTO, "
    "CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.AUDESP_NUMERO ELSE CAST(DF.CODIF AS VARCHAR(20)) END "
    "AS NRODOCUMENTO";

// The adhesions with their responsible of type 01, a process's rows
// together, the one with a CPF first; one without is still sent.
QString Selecao10(const QString& condicoes)
{
    // The test for type 01 sits in the ON of the left join; moved to the conditions it would drop
    // the adhesions that have no such responsible. ORDER BY 3, 4, 1 counts the columns of
    // Adesoes::Colunas_Adesoes, so reordering those changes this sort too.
    return Adesoes::Colunas_Adesoes() + Adesoes::Origem()
           + QStringLiteral("LEFT JOIN CADLIC_SESSAO CS ON CS.NUMLIC = CL.NUMLIC")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CS"))
           + QStringLiteral(" LEFT JOIN RESPFASELIC RSP ON RSP.NUMLIC = CS.NUMLIC AND RSP.SESSAO = CS.SESSAO "
                            "AND RSP.CODIGO_TCE = 1 AND RSP.DB = CS.DB "
                            "LEFT JOIN DESFOR DF ON DF.CODIF = RSP.CODIF AND DF.DB = CL.DB")
           + condicoes + QStringLiteral(" ORDER BY 3, 4, 1, NROCPFRESPONSAVEL NULLS LAST");
}

QString Selecao11(const QString& condicoes)
{
    // DISTINCT folds the many lines of one lote into a single row. The key fills columns 1 and 2,
    // so the sort is exercise, number, lote.
    return QStringLiteral("SELECT DISTINCT ") + L(Adesoes::kChave) + QStringLiteral(", ") + L(kLote)
           + QStringLiteral(" AS NROLOTE, CLL.DESCR AS DSCLOTE ") + Adesoes::Origem()
           + QStringLiteral("LEFT JOIN CADLOTELIC CLL ON CLL.NUMLIC = CPL.NUMLIC AND CLL.LOTELIC = CPL.LOTELIC")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CLL")) + condicoes
           + QStringLiteral(" AND CPL.LOTELIC IS NOT NULL ORDER BY 1, 2, 3");
}

// Columns of an item row after the adhesion's key: product, `meio`, the
// item's code and `fim`.
QString Item(const QString& condicoes, const QString& meio, const QString& fim, const QString& juncoes,
             const char* condicao = "")
{
    // The pieces are pasted as they come: `meio` must end with a comma, `fim` begin with one, and
    // `condicao` begin with AND, since it continues the WHERE of `condicoes`. The key is columns 1
    // and 2 and the product 3; what `meio` adds pushes CODITEM further right, and the callers'
    // ORDER BY numbers depend on it.
    return QStringLiteral("SELECT DISTINCT ") + L(Adesoes::kChave) + QStringLiteral(", CP.CADPRO, ") + meio
           + L(ItensLicitacao::kCodItem) + QStringLiteral(" AS CODITEM") + fim + QStringLiteral(" ")
           + Adesoes::Origem() + L(kProduto) + TModuloGerador::SQL_Da_Base(QStringLiteral("CE")) + juncoes
           + condicoes + QLatin1String(condicao);
}

QString Selecao12(const QString& condicoes)
{
    // With no `meio`, CODITEM is column 4.
    return Item(condicoes, QString(), QStringLiteral(", CPL.ITEM_AG AS NROITEM"), QString()) + QStringLiteral(" ORDER BY 1, 2, 3, 4");
}

QString Selecao13(const QString& condicoes)
{
    // NROLOTE takes column 4 and CODITEM moves to 5. Lines outside a lote are left out here, while
    // records 14 and 15 keep them with a null NROLOTE.
    return Item(condicoes, L(kLote) + QStringLiteral(" AS NROLOTE, "), QString(), QString(), " AND CPL.LOTELIC IS NOT NULL")
           + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5");
}

QString Selecao14(const QString& condicoes)
{
    // A line without a quotation in CADORC still comes, with a null date, as its price and
    // quantity are read from CPL.
    return Item(condicoes, L(kLote) + QStringLiteral(" AS NROLOTE, "),
                QStringLiteral(", CO.DTORC AS DTCOTACAO, CPL.VAMED1 AS PRECOUNI, CPL.QUAN1 AS QUANTIDADE"),
                QStringLiteral(" LEFT JOIN CADORC CO ON CO.NUMLIC = CPL.NUMLIC AND CO.ID_CADORC = CPL.ID_CADORC "
                               "AND CO.DB = CPL.DB"))
           + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5");
}

QString Selecao15(const QString& condicoes)
{
    return Item(condicoes, L(kLote) + QStringLiteral(" AS NROLOTE, "),
                QStringLiteral(", CP.VAUN1 AS PRECOUNITARIO, CP.QUAN1 AS QUANTIDADELICITADA, "
                               "CP.QTDADT AS QUANTIDADEADERIDA, ")
                    + L(kVencedor),
                L(Adesoes::kFornecedor) + TModuloGerador::SQL_Da_Base({"DF"}))
           + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5");
}

QString Selecao20(const QString& condicoes)
{
    // Four columns in `meio` put NROLOTE at 7 and CODITEM at 8, so the rows sort by adhesion,
    // lote, item and then product (3). A column added before them means renumbering the ORDER BY.
    return Item(condicoes, QStringLiteral("CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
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
    // Static because the returned TTabelas keeps only a pointer to it; a plain local would be gone
    // by the time Escrever reads the table.
    static const Adesoes::TTabela k10 = [] {
        Adesoes::TTabela t;
        for (const auto& campo : *Adesoes::Tabelas_Processo12().registro10)
            if (QLatin1String(campo.nome) != QLatin1String("tipoCadastro")
                && QLatin1String(campo.nome) != QLatin1String("exercicioEdital"))
                t.push_back(campo);
        return t;
    }();
    Adesoes::TTabelas t = Adesoes::Tabelas_Processo12();
    // Only record 10 is replaced; records 11 to 20 still point to the shared tables.
    t.registro10 = &k10;
    return t;
}

// What this walk binds: both the entity's body and unit when either is
// missing, of any exercise.
Adesoes::TAno Ano()
{
    // `processo` keeps its default, by NUMLIC. `chave` reads the two columns that kChave puts
    // first in records 11 to 20, which ties their rows to the adhesion.
    return {.regra = Homologados::Ambos_Qualquer_Ano, .chave = &Adesoes::Chave_Exercicio_Numero,
            .tabelas = Tabelas_Do_Ano()};
}

} // namespace REGADESAO_AM_

std::vector<TTabelaRegistro> Escritores::Tabelas_AM_REGADESAO_Processo12()
{
    return Adesoes::Descrever_Tabelas(REGADESAO_AM_::Tabelas_Do_Ano());
}

std::vector<TRegraLida> Escritores::Regras_AM_REGADESAO_Processo12()
{
    // Takes the same Ano() as the writer, so the ledger follows a change of rule there.
    return Adesoes::Regras(REGADESAO_AM_::Ano());
}

void Escritores::GeraAM_REGADESAO_Processo12(TModuloGerador& dm, TCondicoesAdesao condicoes)
{
    using namespace REGADESAO_AM_;
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    // Called once, so that all seven selections filter by the same text.
    const QString c = condicoes();
    // The position decides the dataset: the first goes to CdsAux, the last to CdsAux6. Swapping
    // two would feed a record the rows of another.
    Adesoes::Abrir_Selecoes(dm, {Selecao10(c), Selecao11(c), Selecao12(c), Selecao13(c), Selecao14(c), Selecao15(c),
                                 Selecao20(c)});
    Adesoes::Escrever(dm, Ano());
    dm.Fechar_Arquivo();
}
