// 4.15 JULGLIC: the judgement of the month's ratified processes: the final
// price of every winning item (10), the discounts (20), the layout's record
// 30 and the judgement of each process (40).
// Unlike 2020: no record 50 (the global prices of works), so every winning
// line is in record 10, works by the lowest global price included; a
// winning line is one of a unit price (not of a quantity); a supplier
// without a document type of CNPJ or CPF is sent as type 3 under its code,
// so no line lacks its type; an adhesion to another body's registration of
// a competitive kind is in the month too; the body and unit of a process
// ratified in an earlier exercise come from that exercise's database
// however far back it lies.
#include "generators/2019/Registros2019.h"

#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TListasRemessa.h"

#include <optional>

namespace JULGLIC_2019_ {

namespace H = Homologados;
using CamposCds::campo;
using TValores = H::TValores;
using TTabela = H::TTabela;

QString Condicoes()
{
    return RESPONSAVEL_2019_::Processos_Do_Mes() + TModuloGerador::SQL_Da_Base({"CL"});
}

QString Itens(const QString& juncoes)
{
    return QStringLiteral(" FROM CADPRO CP JOIN CADLIC CL ON CL.NUMLIC = CP.NUMLIC "
                          "JOIN CADEST CE ON CE.CADPRO = CP.CADPRO "
                          "JOIN CADPROLIC_DETALHE CD ON CD.NUMLIC = CP.NUMLIC AND CD.ITEM = CP.ITEM "
                          "AND CD.CADPRO = CP.CADPRO "
                          "JOIN CADPROLIC CPL ON CPL.NUMLIC = CD.NUMLIC AND CPL.ITEM = CD.ITEM_CADPROLIC ")
           + juncoes + QStringLiteral("LEFT JOIN DESFOR DF ON DF.CODIF = CP.CODIF")
           + TModuloGerador::SQL_Da_Base({"DF"}) + QStringLiteral(" WHERE CP.SUBEM = 1 AND") + Condicoes()
           + TModuloGerador::SQL_Da_Base({"CP", "CE", "CD", "CPL"});
}

QString Colunas(const char* codItem, bool soSemLote, const char* codif)
{
    const auto semLote = [&](const QString& expressao) {
        return soSemLote ? QStringLiteral("CASE WHEN CPL.LOTELIC IS NULL THEN %1 END").arg(expressao) : expressao;
    };
    return QStringLiteral("CL.NUMLIC, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                          "SUBSTRING(CPL.LOTELIC FROM 5 FOR 4) AS NROLOTE, %1 AS CODITEM, %2 AS CADPRO, ")
               .arg(semLote(QLatin1String(codItem)), semLote(QStringLiteral("CE.CADPRO")))
           + QStringLiteral("CL.PROCLIC, CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, %1 AS CODIF, "
                            "CASE DF.CODTIP WHEN '02' THEN 1 WHEN '01' THEN 2 ELSE 3 END AS TIPODOCUMENTO, "
                            "CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.INSMF ELSE CAST(DF.CODIF AS VARCHAR(20)) END "
                            "AS NRODOCUMENTO, EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, ")
                 .arg(QLatin1String(codif));
}

// The winning lines of a unit price, summed per supplier and price, with
// the judgement of their process; a stable order past the court's.
QString Selecao10()
{
    return QStringLiteral("SELECT ") + Colunas(ItensLicitacao::kCodItem, false, "DF.CODIF")
           + QStringLiteral("CP.VAUN1 AS VLUNITARIO, CAST(CL.DTREAL AS DATE) AS DTJULGAMENTO, "
                            "CL.ART109_JULG_GAVRO AS PRESENCALICITANTES, "
                            "CL.RENUN_PRAZO_RECUR_JULG_GAVRO AS RENUNCIAPRAZO, SUM(CP.QUAN1) AS QUANTIDADE")
           + Itens(QString())
           + QStringLiteral(" AND CP.VAUN1 > 0 GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17 "
                            "ORDER BY 1, 2, 3, 4, 5, 12, 14");
}

// The discounts of a process judged by the highest discount with a final
// price; a lote's items one row of the lote.
QString Selecao20(const char* codItem, const char* condicao)
{
    return QStringLiteral("SELECT DISTINCT ") + Colunas(codItem, true, "DF.CODIF") + QStringLiteral("CF.PERCF")
           + Itens(QStringLiteral("LEFT JOIN CADPRO_FINAL CF ON CF.NUMLIC = CP.NUMLIC "
                                  "AND CF.ULT_SESSAO = CP.ULT_SESSAO AND CF.ITEMP = CP.ITEMP AND CF.SUBEM = CP.SUBEM")
                   + TModuloGerador::SQL_Da_Base({"CF"}) + QStringLiteral(" "))
           + QLatin1String(condicao)
           + QStringLiteral(" AND CL.DISCR7 LIKE '%MAIOR DESCONTO%' ORDER BY 1, 2, 3, 11, 12, 4, 5");
}

// The process whose record 40 waits for its last line.
struct TPendente {
    QString numlic, proclic;
    TValores v;
};

TPendente Pendente(const TModuloGerador& dm, TClientDataSet& cds)
{
    TPendente p{campo(cds, "NUMLIC"), campo(cds, "PROCLIC"), H::Valores(dm, "40", cds, H::Ambos_Qualquer_Ano)};
    p.v.data = CamposCds::data(cds, "DTJULGAMENTO");
    p.v.presenca = campo(cds, "PRESENCALICITANTES");
    p.v.renuncia = campo(cds, "RENUNCIAPRAZO");
    return p;
}

void Registro40(TModuloGerador& dm, const TPendente& p)
{
    H::Julgamento40(dm, H::Julgamento40_12(), p.proclic, p.v);
}

void Registro10(TModuloGerador& dm, TClientDataSet& cds)
{
    H::Listas(dm).listaItensRemessa << campo(cds, "CADPRO");
    TValores v = H::Valores(dm, "10", cds, H::Ambos_Qualquer_Ano);
    v.preco = H::Valor(cds, "VLUNITARIO", 4);
    v.quantidade = H::Valor(cds, "QUANTIDADE", 4);
    dm.Gravar_Linha(Formata_Registro(H::Julgamento10_12(), v), true);
    ++dm.Contador;
}

void Registros20(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux1;
    dm.Abrir_Consulta(Selecao20(ItensLicitacao::kCodItem, " AND CF.VAUNF > 0"), cds,
                      dm.Valores_Licitacoes_Mes());
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    for (cds.First(); !cds.Eof(); cds.Next()) {
        // A lote's row has no product: the list takes it empty.
        H::Listas(dm).listaItensRemessa << campo(cds, "CADPRO");
        H::Fornecedor(dm, cds);
        TValores v = H::Valores(dm, "20", cds, H::Ambos_Qualquer_Ano);
        H::Verificar_Registro_20(dm, cds);
        v.percentual = H::Valor(cds, "PERCF", 2);
        dm.Gravar_Linha(Formata_Registro(H::Desconto20_12(), v), true);
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
    }
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<TValores>(QStringLiteral("JULGLIC"),
                               {{"10", &H::Julgamento10_12()},
                                {"20", &H::Desconto20_12()},
                                {"30", &H::Vazio30_12()},
                                {"40", &H::Julgamento40_12()}});
}

void GeraAM_JULGLIC(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    TClientDataSet& CdsAux = dm.CdsAux;
    dm.Contador = 0;
    dm.Abrir_Consulta(Selecao10(), CdsAux, dm.Valores_Licitacoes_Mes());
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, CdsAux.RecordCount(), false);
    std::optional<TPendente> pendente;
    while (!CdsAux.Eof()) {
        H::Fornecedor(dm, CdsAux);
        // A process's judgement once its lines are written.
        if (!pendente)
            pendente = Pendente(dm, CdsAux);
        else if (campo(CdsAux, "NUMLIC") != pendente->numlic) {
            Registro40(dm, *pendente);
            pendente = Pendente(dm, CdsAux);
        }
        Registro10(dm, CdsAux);
        dm.Proximo_Registro();
    }
    Registros20(dm);
    H::Registros30_Vazios(dm, H::Vazio30_12());
    if (pendente)
        Registro40(dm, *pendente);
    H::Terminar(dm);
    dm.Fechar_Arquivo();
}

} // namespace JULGLIC_2019_
