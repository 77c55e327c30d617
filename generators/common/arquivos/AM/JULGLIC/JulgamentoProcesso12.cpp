// JULGLIC of the years whose process number is 12 characters wide: no
// record 50 (the global prices of works), so every winning line is in
// record 10, works by the lowest global price included; a winning line is
// one of a unit price (not of a quantity); the body and unit of a process
// ratified in an earlier exercise come from that exercise's database
// however far back it lies.
#include "generators/common/arquivos/AM/JULGLIC/JulgamentoProcesso12.h"

#include "generators/common/arquivos/AM/JULGLIC/Julgamento12.h"
#include "generators/common/arquivos/AM/JULGLIC/Julgamento40.h"
#include "generators/common/arquivos/AM/RegistrosHomologados.h"

#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TListasRemessa.h"

#include <optional>

namespace JULGLIC12_AM_ {

namespace H = Homologados;
using CamposCds::campo;
using TValores = H::TValores;

// The winning lines of a unit price, summed per supplier and price, with
// the judgement of their process; a stable order past the court's.
QString Selecao10(const QString& condicoes)
{
    return QStringLiteral("SELECT ") + Escritores::Colunas_Licitacao12(ItensLicitacao::kCodItem, false, "DF.CODIF")
           + QStringLiteral("CP.VAUN1 AS VLUNITARIO, CAST(CL.DTREAL AS DATE) AS DTJULGAMENTO, "
                            "CL.ART109_JULG_GAVRO AS PRESENCALICITANTES, "
                            "CL.RENUN_PRAZO_RECUR_JULG_GAVRO AS RENUNCIAPRAZO, SUM(CP.QUAN1) AS QUANTIDADE")
           + Escritores::Itens_Licitacao12(QString(), condicoes)
           + QStringLiteral(" AND CP.VAUN1 > 0 GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17 "
                            "ORDER BY 1, 2, 3, 4, 5, 12, 14");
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

void Registros20(TModuloGerador& dm, const QString& condicoes)
{
    TClientDataSet& cds = dm.CdsAux1;
    dm.Abrir_Consulta(Escritores::Descontos_Licitacao12(ItensLicitacao::kCodItem, " AND CF.VAUNF > 0", condicoes), cds,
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

} // namespace JULGLIC12_AM_

std::vector<TTabelaRegistro> Escritores::Tabelas_AM_JULGLIC_Processo12()
{
    namespace H = Homologados;
    return Descrever<H::TValores>(QStringLiteral("JULGLIC"),
                                  {{"10", &H::Julgamento10_12()},
                                   {"20", &H::Desconto20_12()},
                                   {"40", &H::Julgamento40_12()}});
}

void Escritores::GeraAM_JULGLIC_Processo12(TModuloGerador& dm, TCondicoesLicitacao condicoes, TRegistros30 registros30)
{
    using namespace JULGLIC12_AM_;
    if (!dm.Abrir_Arquivo())
        return;
    const QString doMes = condicoes();
    TClientDataSet& CdsAux = dm.CdsAux;
    dm.Contador = 0;
    dm.Abrir_Consulta(Selecao10(doMes), CdsAux, dm.Valores_Licitacoes_Mes());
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
    Registros20(dm, doMes);
    if (registros30)
        registros30(dm);
    if (pendente)
        Registro40(dm, *pendente);
    H::Terminar(dm);
    dm.Fechar_Arquivo();
}
