// 4.16 HOMOLIC: the homologation of the month's processes: the homologated
// items with their winners (10), the discounts (20), the homologation and
// adjudication dates (40) and the global prices of works (50).
// Unlike 2022: the process number in 12 characters; each of the body and
// the unit of a process replaced on its own when missing; the discounts and
// the global prices of the bid's own winning lines (not of the original
// bid); the lote of the item lines only of a process judged by lote.
#include "generators/2021/TdmGera2021.h"

#include "core/FuncoesTexto.h"
#include "generators/2021/Registros2021.h"
#include "generators/common/modulo/Homologados.h"
#include "generators/common/modulo/CamposCds.h"

namespace HOMOLIC_2021_ {

namespace H = Homologados;
using CamposCds::campo;

const H::TTabela& k10()
{
    static const H::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&H::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&H::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&H::TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&H::TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&H::TValores::processo>},
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&H::TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&H::TValores::documento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&H::TValores::lotePorLote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&H::TValores::codItem>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&H::TValores::quantidade>},
        {.nome = "vlHomologacao", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&H::TValores::preco>},
    };
    return t;
}

const H::TTabela& k40()
{
    static const H::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&H::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&H::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&H::TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&H::TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&H::TValores::processo>},
        {.nome = "dtHomologacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&H::TValores::data>},
        {.nome = "dtAdjudicacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&H::TValores::dataAdjudicacao>},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<H::TValores>(QStringLiteral("HOMOLIC"),
                                  {{"10", &k10()}, {"20", &JULGLIC_2021_::k20()}, {"40", &k40()},
                                   {"50", &JULGLIC_2021_::k50()}});
}

// The homologated lines of the processes with a procurement record, summed
// per supplier and price; the supplier is the line's own, with a contract
// of its process when it has one (one per supplier, however many: the line
// is sent once).
QString Selecao10()
{
    return H::Com_Lote_Por_Lote(QStringLiteral("SELECT ") + H::Colunas("10", "CP.CODIF", H::kInscricao)
           + QStringLiteral("CP.VAUN1 AS VLHOMOLOGACAO, CL.GERA_CONTRATO_TCE, CON.CODIGO AS CONTRATO, ")
           + QLatin1String(H::kCriterio) + QStringLiteral(", SUM(CP.QUAN1) AS QUANTIDADE")
           + H::Itens(QStringLiteral("JOIN CADLICITACAO LIC ON LIC.NUMLIC = CL.NUMLIC")
                          + TModuloGerador::SQL_Da_Base({"LIC"})
                          + QStringLiteral(" LEFT JOIN (SELECT C.NUMLIC, C.CODIF, MAX(C.CODIGO) AS CODIGO "
                                           "FROM CONTRATOS C WHERE C.NUMLIC IS NOT NULL")
                          + TModuloGerador::SQL_Da_Base({"C"})
                          + QStringLiteral(" GROUP BY 1, 2) CON ON CON.NUMLIC = LIC.NLICITACAO "
                                           "AND CON.CODIF = CP.CODIF "),
                      H::kLanceOriginal)
           + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19"),
                             QStringLiteral("2, 3, 4, 5, 6, 11, 13, 15"));
}

// The processes of the month with a procurement record, by year and number
// (the court reads no order).
QString Selecao40()
{
    return QStringLiteral("SELECT DISTINCT CL.NUMLIC, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                          "EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, "
                          "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, CL.DTHOM AS DTHOMOLOGACAO, "
                          "CL.DTADJ AS DTADJUDICACAO, CL.REGISTROPRECO "
                          "FROM CADLICITACAO LIC JOIN CADLIC CL ON CL.NUMLIC = LIC.NUMLIC WHERE")
           + H::Condicoes() + TModuloGerador::SQL_Da_Base({"LIC"}) + QStringLiteral(" ORDER BY 2, 3, 1");
}

void registro10(TdmGera2021& dm, TClientDataSet& cds)
{
    dm.listaItensRemessa << campo(cds, "CADPRO");
    H::Fornecedor(dm, cds);
    H::TValores v = H::Valores(dm, "10", cds, H::Cada_Um);
    v.quantidade = H::Valor(cds, "QUANTIDADE", 4);
    v.preco = H::Valor(cds, "VLHOMOLOGACAO", 4);
    if (campo(cds, "GERA_CONTRATO_TCE").trimmed() == QLatin1String("1") && campo(cds, "CONTRATO").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("CONTRATO"), QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("INFORMAR CONTRATO PARA O FORNECEDOR: CÓDIGO ") + campo(cds, "CODIF")
                           + QStringLiteral(" DOCUMENTO: ") + campo(cds, "NRODOCUMENTO")
                           + QStringLiteral(" DO PROCESSO LICITATÓRIO: ") + campo(cds, "PROCLIC"),
                       true});
    H::Verificar_Tipo_Documento(dm, cds);
    dm.Gravar_Linha(Formata_Registro(k10(), v), true);
    ++dm.Contador;
}

void Gravar_Registros20(TdmGera2021& dm, TClientDataSet& cds)
{
    dm.Abrir_Consulta(H::Selecao20(H::kLance, ""), cds, dm.Valores_Licitacoes_Mes());
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    for (cds.First(); !cds.Eof(); cds.Next()) {
        H::Fornecedor(dm, cds);
        H::TValores v = H::Valores(dm, "20", cds, H::Cada_Um);
        H::Verificar_Registro_20(dm, cds);
        H::Verificar_Tipo_Documento(dm, cds);
        v.percentual = H::Valor(cds, "PERCF", 2);
        dm.Gravar_Linha(Formata_Registro(JULGLIC_2021_::k20(), v), true);
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
    }
}

// A price registration is adjudicated with each purchase.
void Gravar_Registros40(TdmGera2021& dm, TClientDataSet& cds)
{
    dm.Abrir_Consulta(Selecao40(), cds, dm.Valores_Licitacoes_Mes());
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    for (cds.First(); !cds.Eof(); cds.Next()) {
        H::TValores v = H::Valores(dm, "40", cds, H::Cada_Um);
        v.data = CamposCds::data(cds, "DTHOMOLOGACAO");
        if (campo(cds, "REGISTROPRECO").trimmed() != QLatin1String("S"))
            v.dataAdjudicacao = CamposCds::data(cds, "DTADJUDICACAO");
        dm.Gravar_Linha(Formata_Registro(k40(), v), true);
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
    }
}

} // namespace HOMOLIC_2021_

void TdmGera2021::GeraAM_HOMOLIC()
{
    namespace H = Homologados;
    using HOMOLIC_2021_::campo;
    if (!Abrir_Arquivo())
        return;
    const TBasesAnteriores bases(*this);
    Contador = 0;
    Abrir_Consulta(HOMOLIC_2021_::Selecao10(), CdsAux, Valores_Licitacoes_Mes());
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        // The lowest global price of a works process (a public call aside)
        // goes in 50 only.
        const bool global = campo(CdsAux, "NATUREZAPROCEDIMENTO").trimmed() != QLatin1String("3")
                            && campo(CdsAux, "CRITERIOADJUDICACAO").trimmed() == QLatin1String("4");
        if (!global)
            HOMOLIC_2021_::registro10(*this, CdsAux);
        Proximo_Registro();
    }
    HOMOLIC_2021_::Gravar_Registros20(*this, CdsAux1);
    HOMOLIC_2021_::Gravar_Registros40(*this, CdsAux3);
    H::Gravar_Registros50(*this, H::Selecao50(H::kLance), CdsAux4, H::Cada_Um, JULGLIC_2021_::k50());
    H::Terminar(*this);
    Fechar_Arquivo();
}
