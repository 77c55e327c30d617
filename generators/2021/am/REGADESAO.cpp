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
#include "generators/common/modulo/Adesoes.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/ItensLicitacao.h"

namespace REGADESAO_2021_ {

using CamposCds::campo;

using TValores = ItensLicitacao::TValoresAdesao;
using TTabela = TTabelaCampos<TValores>;

QString L(const char* texto)
{
    return QLatin1String(texto);
}

QString Origem()
{
    return QStringLiteral("FROM CADPRO CP LEFT JOIN CADLIC CL ON CL.NUMLIC = CP.NUMLIC "
                          "LEFT JOIN CADPROLIC_DETALHE CD ON CD.NUMLIC = CP.NUMLIC AND CD.ITEM = CP.ITEM "
                          "AND CD.CADPRO = CP.CADPRO "
                          "LEFT JOIN CADPROLIC CPL ON CPL.NUMLIC = CD.NUMLIC AND CPL.ITEM = CD.ITEM_CADPROLIC "
                          "LEFT JOIN REGPRECODOC DOC ON DOC.NUMLIC = CL.NUMLIC ");
}

// The adhesions of the month: ratified in it, sent or (`comRetificacao`)
// rectified in the period.
QString Condicoes(bool comRetificacao = true)
{
    return QStringLiteral(" WHERE CL.COMP = '3' AND CP.SUBEM = 1 AND CL.REGISTROPRECO = 'S' AND DOC.ULTIMA = 'S' "
                          "AND CL.CARONA = 'S' AND CL.DTHOM IS NOT NULL AND CL.EMPRESA = :EMPRESA "
                          "AND ((EXTRACT(MONTH FROM CL.DTHOM) = :MES "
                          "AND EXTRACT(YEAR FROM CL.DTHOM) IN (SELECT MEXER FROM CADCLI)) "
                          "OR CL.DTENVIO_TCE BETWEEN :INICIO AND :FIM")
           + (comRetificacao ? QStringLiteral(" OR (CL.HOUVE_RETIF = 'S' AND CL.DTRETIF BETWEEN :INICIO AND :FIM)) ")
                             : QStringLiteral(") "))
           + TModuloGerador::SQL_Da_Base({"CP", "CD", "CPL", "CL", "DOC"});
}

const char* const kChave = "CAST(CL.ANO AS VARCHAR(4)) AS EXERCICIOADESAO, "
                           "CAST(COALESCE(CL.CODTCE, CL.NUMERO) AS VARCHAR(20)) AS NROPROCESSOADESAO";
const char* const kLote = "SUBSTRING(CLL.LOTELIC FROM 5 FOR 4)";
const char* const kProduto = "JOIN CADEST CE ON CE.CADPRO = CP.CADPRO";
const char* const kVencedor =
    "CASE DF.CODTIP WHEN '02' THEN 1 WHEN '01' THEN 2 WHEN '03' THEN 3 END AS TIPODOCUMENTO, "
    "CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.AUDESP_NUMERO ELSE CAST(DF.CODIF AS VARCHAR(20)) END "
    "AS NRODOCUMENTO";
const char* const kFornecedor = " LEFT JOIN DESFOR DF ON DF.CODIF = CP.CODIF";

// A process judged globally whose every item has a lote: the only one whose
// lotes are sent.
QString Por_Lote()
{
    return QStringLiteral("CL.DISCR7 LIKE '%GLOBAL%' AND NOT EXISTS (SELECT 1 FROM CADPROLIC L "
                          "WHERE L.NUMLIC = CL.NUMLIC AND L.LOTELIC IS NULL ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("L")) + QStringLiteral(")");
}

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
    return QStringLiteral("SELECT DISTINCT CL.NUMLIC, CASE WHEN CL.HOUVE_RETIF = 'S' THEN '2' ELSE '1' END "
                          "AS TIPOCADASTRO, ")
           + L(kChave)
           + QStringLiteral(", CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
                            "CAST(CL.ORGAO_TCE AS VARCHAR(10)) AS ORGAORESP, "
                            "CAST(CL.UNIDADE_TCE AS VARCHAR(10)) AS UNIDRESP, "
                            "CL.PROCESSO_DATA AS DATAABERTURAPROC, CL.NOME_ORGAO_CARONA_RP AS NOMEORGAOGERENCIADOR, "
                            "CAST(CL.ANO_ORGAO_CARONA AS VARCHAR(4)) AS EXERCICIOLICITACAO, CL.PROCLIC_ORGAO_CARONA, "
                            "CL.LICIT, CAST(CL.NUMPRO AS VARCHAR(20)) AS NROEDITAL, "
                            "CAST(CL.ANOMOD AS VARCHAR(4)) AS EXERCICIOEDITAL, "
                            "CL.DT_ATA_ORGAO_CARONA AS DATAATAREGPRECO, DOC.DTPRAZO AS DATAVALIDADE, "
                            "(SELECT FIRST 1 P.DTPUB FROM PUBLICLIC P WHERE P.NUMLIC = CL.NUMLIC ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("P"))
           + QStringLiteral(" ORDER BY P.NUMLIC) AS DTPUBLICACAOAVISOINTENC, "
                            "CL.DISCR AS OBJETOADESAO, DF.AUDESP_NUMERO AS NROCPFRESPONSAVEL, "
                            "CASE WHEN CL.DISCR7 LIKE '%MAIOR DESCONTO%' THEN '1' ELSE '2' END AS DESCONTOTABELA, "
                            "CASE WHEN ")
           + Por_Lote()
           + QStringLiteral(" THEN 'LOTE' WHEN CL.DISCR7 LIKE '%GLOBAL%' THEN 'GLOBAL' ELSE 'ITEM' END "
                            "AS PROCESSOPORLOTE ")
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

const TTabela& k10()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoCadastro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "dtAbertura", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::abertura>},
        {.nome = "nomeOrgaoGerenciador", .tipo = u"ST", .tamanho = 100, .valor = Membro<&TValores::orgaoGerenciador>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicioLicitacao>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 20, .valor = Membro<&TValores::processoLicitatorio>},
        {.nome = "codModalidadeLicitacao", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::modalidade>},
        {.nome = "nroEdital", .tipo = u"ST", .tamanho = 10, .valor = Membro<&TValores::nroEdital>},
        {.nome = "exercicioEdital", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicioEdital>},
        {.nome = "dtAtaRegPreco", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataAta>},
        {.nome = "dtValidade", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataValidade>},
        {.nome = "naturezaProcedimentoAdesao", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::natureza>},
        {.nome = "dtPublicacaoAvisoIntencao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataPublicacao>},
        {.nome = "objetoAdesao", .tipo = u"ST", .tamanho = 500, .valor = Membro<&TValores::objeto>},
        {.nome = "cpfResponsavel", .tipo = u"ST", .tamanho = 11, .valor = Membro<&TValores::cpf>},
        {.nome = "descontoTabela", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::desconto>},
        {.nome = "processoPorLote", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::porLote>},
    };
    return t;
}

const TTabela& k11()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "dscLote", .tipo = u"ST", .tamanho = 250, .valor = Membro<&TValores::dscLote>},
    };
    return t;
}

const TTabela& k12()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "nroItem", .tipo = u"ST", .tamanho = 5, .valor = Membro<&TValores::nroItem>},
    };
    return t;
}

const TTabela& k13()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
    };
    return t;
}

const TTabela& k14()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "dtCotacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataCotacao>},
        {.nome = "vlCotPrecosUnitario", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::preco>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::quantidade>},
    };
    return t;
}

const TTabela& k15()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"ST", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "vlPrecoUnitario", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::preco>},
        {.nome = "quantidadeLicitada", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::quantidade>},
        {.nome = "quantidadeAderida", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::quantidadeAderida>},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
    };
    return t;
}

const TTabela& k20()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"ST", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "percentual", .tipo = u"VL", .tamanho = 6, .valor = Membro<&TValores::percentual>},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
    };
    return t;
}

Adesoes::TTabelas Tabelas_Do_Ano()
{
    return {.registro10 = &k10(),
            .registro11 = &k11(),
            .registro12 = &k12(),
            .registro13 = &k13(),
            .registro14 = &k14(),
            .registro15 = &k15(),
            .registro20 = &k20()};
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
        Adesoes::Escrever(*this, {.regra = Homologados::Cada_Um, .chave = &Chave, .processo = "NUMLIC",
                                  .tabelas = Tabelas_Do_Ano()});
    }
    Fechar_Arquivo();
}
