// 4.16 HOMOLIC: the homologation of the month's processes: the homologated
// items with their winners (10), the discounts (20) and the homologation and
// adjudication dates (40).
// Unlike 2020: no record 30 and no record 50 (the global prices of works),
// so every winning line is in record 10, works by the lowest global price
// included; a supplier without a document type of CNPJ or CPF is sent as
// type 3 under its code, so no line lacks its type; an adhesion to another
// body's registration of a competitive kind is in the month too; the body
// and unit of a process ratified in an earlier exercise come from that
// exercise's database however far back it lies.
#include "generators/2019/Registros2019.h"

#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TListasRemessa.h"

namespace HOMOLIC_2019_ {

namespace H = Homologados;
using CamposCds::campo;
using TValores = H::TValores;
using TTabela = H::TTabela;

// The homologated lines summed per supplier and price, with a contract of
// the supplier in the process when it has one: one per supplier, however
// many it signed, so that the line is sent once.
QString Selecao10()
{
    return QStringLiteral("SELECT ") + JULGLIC_2019_::Colunas(ItensLicitacao::kCodItem, false, "CP.CODIF")
           + QStringLiteral("CP.VAUN1 AS VLHOMOLOGACAO, CL.GERA_CONTRATO_TCE, CON.CODIGO AS CONTRATO, "
                            "SUM(CP.QUAN1) AS QUANTIDADE")
           + JULGLIC_2019_::Itens(QStringLiteral("JOIN CADLICITACAO LIC ON LIC.NUMLIC = CL.NUMLIC")
                                  + TModuloGerador::SQL_Da_Base({"LIC"})
                                  + QStringLiteral(" LEFT JOIN (SELECT C.NUMLIC, C.CODIF, MAX(C.CODIGO) AS CODIGO "
                                                   "FROM CONTRATOS C WHERE C.NUMLIC IS NOT NULL")
                                  + TModuloGerador::SQL_Da_Base({"C"})
                                  + QStringLiteral(" GROUP BY 1, 2) CON ON CON.NUMLIC = LIC.NLICITACAO "
                                                   "AND CON.CODIF = CP.CODIF "))
           + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 "
                            "ORDER BY 1, 2, 3, 4, 5, 12, 14");
}

// The processes of the month with a procurement record; a price
// registration ('2') is adjudicated with each purchase.
QString Selecao40()
{
    return QStringLiteral("SELECT DISTINCT CL.NUMLIC, CL.PROCLIC, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                          "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, CL.DTHOM AS DTHOMOLOGACAO, "
                          "CL.DTADJ AS DTADJUDICACAO, EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, "
                          "CASE WHEN CL.REGISTROPRECO = 'S' THEN '2' ELSE '1' END AS NATUREZAPROCEDIMENTO "
                          "FROM CADLICITACAO LIC JOIN CADLIC CL ON CL.NUMLIC = LIC.NUMLIC WHERE")
           + JULGLIC_2019_::Condicoes() + TModuloGerador::SQL_Da_Base({"LIC"}) + QStringLiteral(" ORDER BY 3, 4, 1");
}

void Registros10(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    dm.Abrir_Consulta(Selecao10(), cds, dm.Valores_Licitacoes_Mes());
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    while (!cds.Eof()) {
        H::Listas(dm).listaItensRemessa << campo(cds, "CADPRO");
        H::Fornecedor(dm, cds);
        TValores v = H::Valores(dm, "10", cds, H::Ambos_Qualquer_Ano);
        v.quantidade = H::Valor(cds, "QUANTIDADE", 4);
        v.preco = H::Valor(cds, "VLHOMOLOGACAO", 4);
        if (campo(cds, "GERA_CONTRATO_TCE").trimmed() == QLatin1String("1")
            && campo(cds, "CONTRATO").trimmed().isEmpty())
            dm.Gravar_Log({QStringLiteral("CONTRATO"), QStringLiteral("NÃO INFORMADO."),
                           QStringLiteral("INFORMAR CONTRATO PARA O FORNECEDOR: CÓDIGO ") + campo(cds, "CODIF")
                               + QStringLiteral(" DOCUMENTO: ") + campo(cds, "NRODOCUMENTO")
                               + QStringLiteral(" DO PROCESSO LICITATÓRIO: ") + campo(cds, "PROCLIC"),
                           true});
        dm.Gravar_Linha(Formata_Registro(H::Homologacao10_12(), v), true);
        ++dm.Contador;
        dm.Proximo_Registro();
    }
}

void Registros20(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux1;
    dm.Abrir_Consulta(JULGLIC_2019_::Selecao20(ItensLicitacao::kCodItem, ""), cds,
                      dm.Valores_Licitacoes_Mes());
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    for (cds.First(); !cds.Eof(); cds.Next()) {
        H::Fornecedor(dm, cds);
        TValores v = H::Valores(dm, "20", cds, H::Ambos_Qualquer_Ano);
        H::Verificar_Registro_20(dm, cds);
        v.percentual = H::Valor(cds, "PERCF", 2);
        dm.Gravar_Linha(Formata_Registro(H::Desconto20_12(), v), true);
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
    }
}

void Registros40(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux3;
    dm.Abrir_Consulta(Selecao40(), cds, dm.Valores_Licitacoes_Mes());
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    for (cds.First(); !cds.Eof(); cds.Next()) {
        TValores v = H::Valores(dm, "40", cds, H::Ambos_Qualquer_Ano);
        v.data = CamposCds::data(cds, "DTHOMOLOGACAO");
        if (campo(cds, "NATUREZAPROCEDIMENTO").trimmed() != QLatin1String("2"))
            v.dataAdjudicacao = CamposCds::data(cds, "DTADJUDICACAO");
        dm.Gravar_Linha(Formata_Registro(H::Homologacao40_12(), v), true);
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
    }
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<TValores>(QStringLiteral("HOMOLIC"),
                               {{"10", &H::Homologacao10_12()}, {"20", &H::Desconto20_12()}, {"40", &H::Homologacao40_12()}});
}

void GeraAM_HOMOLIC(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    Registros10(dm);
    Registros20(dm);
    Registros40(dm);
    H::Terminar(dm);
    dm.Fechar_Arquivo();
}

} // namespace HOMOLIC_2019_
