// 4.18 REGADESAO: the entity's adhesions to another body's price
// registration that the month brings.
// Unlike 2022: record 10 has no procurement-law field; the adhesion's
// process number is 12 characters wide; each missing one of the body and
// unit is filled on its own; a lote is sent only for a process judged
// globally whose every item has a lote; a process without session is still
// sent (its responsible's CPF missing); a discount without final price is
// still sent.
#include "generators/2021/TdmGera2021.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/2021/Registros2021.h"
#include "generators/common/arquivos/AM/HomologadosCadaUm.h"
#include "generators/common/arquivos/AM/REGADESAO/Adesoes.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/ItensLicitacao.h"

namespace REGADESAO_2021_ {

using CamposCds::campo;


QString L(const char* texto)
{
    return QLatin1String(texto);
}

using Adesoes::Condicoes;
using Adesoes::kChave;
using Adesoes::kFornecedor;
using Adesoes::kVencedor;
using Adesoes::Origem;

const char* const kLote = "SUBSTRING(CLL.LOTELIC FROM 5 FOR 4)";
const char* const kProduto = "JOIN CADEST CE ON CE.CADPRO = CP.CADPRO";

using Adesoes::Por_Lote;

// The item's lote (CLL), of a process sent by lote only; `soComLote` keeps
// the items that have one.
QString Lote(bool soComLote)
{
    return (soComLote ? QStringLiteral(" JOIN") : QStringLiteral(" LEFT JOIN"))
           + QStringLiteral(" CADLOTELIC CLL ON CLL.NUMLIC = CPL.NUMLIC AND CLL.LOTELIC = CPL.LOTELIC AND ")
           + Por_Lote() + TModuloGerador::SQL_Da_Base(QStringLiteral("CLL"));
}

QString Selecao10()
{
    return Adesoes::Colunas_Adesoes()
           + Origem()
           // A process without session is still sent, without responsible.
           + QStringLiteral("LEFT JOIN CADLIC_SESSAO CS ON CS.NUMLIC = CL.NUMLIC")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CS"))
           + QStringLiteral(" LEFT JOIN RESPFASELIC RSP ON RSP.NUMLIC = CS.NUMLIC AND RSP.SESSAO = CS.SESSAO "
                            "AND RSP.COD_RESPFASE = '1' AND RSP.DB = CS.DB "
                            "LEFT JOIN DESFOR DF ON DF.CODIF = RSP.CODIF AND DF.DB = CL.DB")
           + Condicoes()
           // A process's rows together, the one with a responsible's CPF
           // first: that row writes the process.
           + QStringLiteral(" ORDER BY 2, 3, 4, 1, NROCPFRESPONSAVEL NULLS LAST");
}

QString Selecao11()
{
    return QStringLiteral("SELECT DISTINCT ") + L(kChave) + QStringLiteral(", ") + L(kLote)
           + QStringLiteral(" AS NROLOTE, CLL.DESCR AS DSCLOTE ") + Origem() + Lote(true) + Condicoes()
           + QStringLiteral(" AND CPL.LOTELIC IS NOT NULL ORDER BY 1, 2, 3");
}

QString Selecao12()
{
    return QStringLiteral("SELECT DISTINCT ") + L(kChave) + QStringLiteral(", CP.CADPRO, ")
           + L(ItensLicitacao::kCodItem) + QStringLiteral(" AS CODITEM, CPL.ITEM_AG AS NROITEM ") + Origem()
           + L(kProduto) + Condicoes() + TModuloGerador::SQL_Da_Base(QStringLiteral("CE"))
           + QStringLiteral(" ORDER BY 1, 2, 3, 4");
}

QString Selecao13()
{
    return QStringLiteral("SELECT DISTINCT ") + L(kChave) + QStringLiteral(", CP.CADPRO, ") + L(kLote)
           + QStringLiteral(" AS NROLOTE, ") + L(ItensLicitacao::kCodItem) + QStringLiteral(" AS CODITEM ") + Origem()
           + L(kProduto) + Lote(true) + Condicoes() + TModuloGerador::SQL_Da_Base(QStringLiteral("CE"))
           + QStringLiteral(" AND CPL.LOTELIC IS NOT NULL ORDER BY 1, 2, 3, 4, 5");
}

// A rectification alone brings no quotation.
QString Selecao14()
{
    return QStringLiteral("SELECT DISTINCT ") + L(kChave) + QStringLiteral(", CP.CADPRO, ") + L(kLote)
           + QStringLiteral(" AS NROLOTE, ") + L(ItensLicitacao::kCodItem)
           + QStringLiteral(" AS CODITEM, CO.DTORC AS DTCOTACAO, CPL.VAMED1 AS PRECOUNI, CPL.QUAN1 AS QUANTIDADE ")
           + Origem() + L(kProduto) + Lote(false)
           + QStringLiteral(" LEFT JOIN CADORC CO ON CO.NUMLIC = CPL.NUMLIC AND CO.ID_CADORC = CPL.ID_CADORC "
                            "AND CO.DB = CPL.DB")
           + Condicoes(false) + TModuloGerador::SQL_Da_Base(QStringLiteral("CE"))
           + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5");
}

QString Selecao15()
{
    return QStringLiteral("SELECT DISTINCT ") + L(kChave) + QStringLiteral(", CP.CADPRO, ") + L(kLote)
           + QStringLiteral(" AS NROLOTE, ") + L(ItensLicitacao::kCodItem)
           + QStringLiteral(" AS CODITEM, CP.VAUN1 AS PRECOUNITARIO, CP.QUAN1 AS QUANTIDADELICITADA, "
                            "CP.QTDADT AS QUANTIDADEADERIDA, ")
           + L(kVencedor) + QStringLiteral(" ") + Origem() + L(kProduto) + Lote(false) + L(kFornecedor)
           + TModuloGerador::SQL_Da_Base({"DF"}) + Condicoes() + TModuloGerador::SQL_Da_Base({"CE"})
           + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5");
}

// A discount without final price is still sent, of no percentage.
QString Selecao20()
{
    return QStringLiteral("SELECT DISTINCT ") + L(kChave)
           + QStringLiteral(", CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
                            "CAST(CL.ORGAO_TCE AS VARCHAR(10)) AS ORGAORESP, "
                            "CAST(CL.UNIDADE_TCE AS VARCHAR(10)) AS UNIDRESP, CP.CADPRO, ")
           + L(kLote) + QStringLiteral(" AS NROLOTE, ") + L(ItensLicitacao::kCodItem)
           + QStringLiteral(" AS CODITEM, CF.PERCF AS PERCDESCONTO, ") + L(kVencedor) + QStringLiteral(" ") + Origem()
           + L(kProduto) + Lote(false) + L(kFornecedor) + TModuloGerador::SQL_Da_Base({"DF"})
           + QStringLiteral(" LEFT JOIN CADPRO_FINAL CF ON CF.NUMLIC = CP.NUMLIC AND CF.ULT_SESSAO = CP.ULT_SESSAO "
                            "AND CF.ITEMP = CP.ITEMP AND CF.SUBEM = CP.SUBEM")
           + TModuloGerador::SQL_Da_Base({"CF"}) + Condicoes() + TModuloGerador::SQL_Da_Base({"CE"})
           + QStringLiteral(" AND CL.DISCR7 LIKE '%MAIOR DESCONTO%' ORDER BY 1, 2, 6, 7, 8");
}

Adesoes::TTabelas Tabelas_Do_Ano()
{
    return Adesoes::Tabelas_Processo12();
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Adesoes::Descrever_Tabelas(Tabelas_Do_Ano());
}

// An adhesion's rows: those of its exercise and number.
QString Chave(TClientDataSet& cds)
{
    return campo(cds, "EXERCICIOADESAO") + QLatin1Char('/') + campo(cds, "NROPROCESSOADESAO");
}

// What the year binds: of the entity's body and unit, each missing one alone.
Adesoes::TAno Ano()
{
    return {.regra = Homologados::Cada_Um, .chave = &Chave, .tabelas = Tabelas_Do_Ano()};
}

std::vector<TRegraLida> Regras() { return Adesoes::Regras(Ano(), {{&Homologados::Cada_Um, "Cada_Um"}}); }

} // namespace REGADESAO_2021_

void TdmGera2021::GeraAM_REGADESAO()
{
    using namespace REGADESAO_2021_;
    if (!Abrir_Arquivo())
        return;
    {
        const TBasesAnteriores bases(*this);
        Contador = 0;
        const TValores valores = Valores_Licitacoes_Mes();
        Abrir_Consulta(Selecao10(), CdsAux, valores);
        Abrir_Consulta(Selecao11(), CdsAux1, valores);
        Abrir_Consulta(Selecao12(), CdsAux2, valores);
        Abrir_Consulta(Selecao13(), CdsAux3, valores);
        Abrir_Consulta(Selecao14(), CdsAux4, valores);
        Abrir_Consulta(Selecao15(), CdsAux5, valores);
        Abrir_Consulta(Selecao20(), CdsAux6, valores);
        Adesoes::Escrever(*this, Ano());
    }
    Fechar_Arquivo();
}
