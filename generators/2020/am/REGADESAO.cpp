// 4.18 REGADESAO: the entity's adhesions to another body's price
// registration that the month brings.
// Unlike 2021: an adhesion is sent only with a responsible of court type 01
// in one of its sessions (the CPF his), whatever the phase; the lote of
// every line is the item's own, and the lotes (11) and items of lotes (13)
// are those of any adhesion with items in lotes; the body and the unit of
// an adhesion are both replaced when either is missing; the managing body's
// process number is what comes before its first "/", nothing for a number
// that begins with it.
#include "generators/2020/Registros2020.h"

#include "generators/common/arquivos/AM/REGADESAO/Adesoes.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/ItensLicitacao.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace REGADESAO_2020_ {

using Adesoes::Condicoes;
using Adesoes::Origem;

QString L(const char* texto)
{
    return QLatin1String(texto);
}

const char* const kLote = "SUBSTRING(CPL.LOTELIC FROM 5 FOR 4)";
const char* const kProduto = " LEFT JOIN CADEST CE ON CE.CADPRO = CP.CADPRO";


// The adhesions with their responsible of type 01, a process's rows
// together, the one with a CPF first.
QString Selecao10()
{
    return Adesoes::Colunas_Adesoes()
           + Origem()
           + QStringLiteral("JOIN CADLIC_SESSAO CS ON CS.NUMLIC = CL.NUMLIC")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CS"))
           + QStringLiteral(" JOIN RESPFASELIC RSP ON RSP.NUMLIC = CS.NUMLIC AND RSP.SESSAO = CS.SESSAO "
                            "AND RSP.CODIGO_TCE = 1 AND RSP.DB = CS.DB "
                            "LEFT JOIN DESFOR DF ON DF.CODIF = RSP.CODIF AND DF.DB = CL.DB")
           + Condicoes() + QStringLiteral(" ORDER BY 2, 3, 4, 1, NROCPFRESPONSAVEL NULLS LAST");
}

QString Selecao11()
{
    return QStringLiteral("SELECT DISTINCT ") + L(Adesoes::kChave) + QStringLiteral(", ") + L(kLote)
           + QStringLiteral(" AS NROLOTE, CLL.DESCR AS DSCLOTE ") + Origem()
           + QStringLiteral("LEFT JOIN CADLOTELIC CLL ON CLL.NUMLIC = CPL.NUMLIC AND CLL.LOTELIC = CPL.LOTELIC")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CLL")) + Condicoes()
           + QStringLiteral(" AND CPL.LOTELIC IS NOT NULL ORDER BY 1, 2, 3");
}

QString Selecao12()
{
    return QStringLiteral("SELECT DISTINCT ") + L(Adesoes::kChave) + QStringLiteral(", CP.CADPRO, ")
           + L(ItensLicitacao::kCodItem) + QStringLiteral(" AS CODITEM, CPL.ITEM_AG AS NROITEM ") + Origem()
           + L(kProduto) + TModuloGerador::SQL_Da_Base(QStringLiteral("CE")) + Condicoes()
           + QStringLiteral(" ORDER BY 1, 2, 3, 4");
}

QString Selecao13()
{
    return QStringLiteral("SELECT DISTINCT ") + L(Adesoes::kChave) + QStringLiteral(", CP.CADPRO, ") + L(kLote)
           + QStringLiteral(" AS NROLOTE, ") + L(ItensLicitacao::kCodItem) + QStringLiteral(" AS CODITEM ") + Origem()
           + L(kProduto) + TModuloGerador::SQL_Da_Base(QStringLiteral("CE")) + Condicoes()
           + QStringLiteral(" AND CPL.LOTELIC IS NOT NULL ORDER BY 1, 2, 3, 4, 5");
}

// A rectification alone brings no quotation.
QString Selecao14()
{
    return QStringLiteral("SELECT DISTINCT ") + L(Adesoes::kChave) + QStringLiteral(", CP.CADPRO, ") + L(kLote)
           + QStringLiteral(" AS NROLOTE, ") + L(ItensLicitacao::kCodItem)
           + QStringLiteral(" AS CODITEM, CO.DTORC AS DTCOTACAO, CPL.VAMED1 AS PRECOUNI, CPL.QUAN1 AS QUANTIDADE ")
           + Origem() + L(kProduto) + TModuloGerador::SQL_Da_Base(QStringLiteral("CE"))
           + QStringLiteral(" LEFT JOIN CADORC CO ON CO.NUMLIC = CPL.NUMLIC AND CO.ID_CADORC = CPL.ID_CADORC "
                            "AND CO.DB = CPL.DB")
           + Condicoes(false) + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5");
}

QString Selecao15()
{
    return QStringLiteral("SELECT DISTINCT ") + L(Adesoes::kChave) + QStringLiteral(", CP.CADPRO, ") + L(kLote)
           + QStringLiteral(" AS NROLOTE, ") + L(ItensLicitacao::kCodItem)
           + QStringLiteral(" AS CODITEM, CP.VAUN1 AS PRECOUNITARIO, CP.QUAN1 AS QUANTIDADELICITADA, "
                            "CP.QTDADT AS QUANTIDADEADERIDA, ")
           + L(Adesoes::kVencedor) + QStringLiteral(" ") + Origem() + L(kProduto)
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CE")) + L(Adesoes::kFornecedor)
           + TModuloGerador::SQL_Da_Base({"DF"}) + Condicoes() + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5");
}

QString Selecao20()
{
    return QStringLiteral("SELECT DISTINCT ") + L(Adesoes::kChave)
           + QStringLiteral(", CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
                            "CAST(CL.ORGAO_TCE AS VARCHAR(10)) AS ORGAORESP, "
                            "CAST(CL.UNIDADE_TCE AS VARCHAR(10)) AS UNIDRESP, CP.CADPRO, ")
           + L(kLote) + QStringLiteral(" AS NROLOTE, ") + L(ItensLicitacao::kCodItem)
           + QStringLiteral(" AS CODITEM, CF.PERCF AS PERCDESCONTO, ") + L(Adesoes::kVencedor) + QStringLiteral(" ")
           + Origem() + L(kProduto) + TModuloGerador::SQL_Da_Base(QStringLiteral("CE")) + L(Adesoes::kFornecedor)
           + TModuloGerador::SQL_Da_Base({"DF"})
           + QStringLiteral(" LEFT JOIN CADPRO_FINAL CF ON CF.NUMLIC = CP.NUMLIC AND CF.ULT_SESSAO = CP.ULT_SESSAO "
                            "AND CF.ITEMP = CP.ITEMP AND CF.SUBEM = CP.SUBEM")
           + TModuloGerador::SQL_Da_Base({"CF"}) + Condicoes()
           + QStringLiteral(" AND CL.DISCR7 LIKE '%MAIOR DESCONTO%' ORDER BY 1, 2, 6, 7, 8");
}

// The 12-character tables, the managing body's process number of record 10
// cut at its first "/" whatever is left.
Adesoes::TTabelas Tabelas_Do_Ano()
{
    static const Adesoes::TTabela k10 = [] {
        Adesoes::TTabela t = *Adesoes::Tabelas_Processo12().registro10;
        for (auto& campo : t)
            if (QLatin1String(campo.nome) == QLatin1String("nroProcessoLicitatorio"))
                campo.valor = Membro<&Adesoes::TValores::processoAteBarra>;
        return t;
    }();
    Adesoes::TTabelas t = Adesoes::Tabelas_Processo12();
    t.registro10 = &k10;
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Adesoes::Descrever_Tabelas(Tabelas_Do_Ano());
}

// What the year binds: both the entity's body and unit when either is missing.
Adesoes::TAno Ano()
{
    return {.regra = Homologados::Ambos, .chave = &Adesoes::Chave_Exercicio_Numero, .tabelas = Tabelas_Do_Ano()};
}

std::vector<TRegraLida> Regras() { return Adesoes::Regras(Ano()); }

void GeraAM_REGADESAO(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    {
        const TModuloGerador::TBasesAnteriores bases(dm);
        dm.Contador = 0;
        Adesoes::Abrir_Selecoes(dm, {Selecao10(), Selecao11(), Selecao12(), Selecao13(), Selecao14(), Selecao15(),
                                     Selecao20()});
        Adesoes::Escrever(dm, Ano());
    }
    dm.Fechar_Arquivo();
}

} // namespace REGADESAO_2020_
