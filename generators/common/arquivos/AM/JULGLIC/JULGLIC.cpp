// JULGLIC of the monthly package: the judgement of the month's ratified
// processes: the final prices per item and supplier (10), the discounts
// (20), the judgement of each process (40) and the global prices of works
// (50). Unlike the newer monthly layout: a process's record 40 follows its
// records 10 (the last process's after the discounts), and only a process
// with a winning line of a quantity has one; the winning lines are the
// bid's own, the supplier the line's; a rectification alone does not bring
// a process into the month. The lines carry both the item's lote and the
// lote of a process judged by lote, for the year's tables to choose.
#include "generators/common/arquivos/AM/JULGLIC/JULGLIC.h"

#include "generators/common/arquivos/AM/JULGLIC/Julgamento40.h"
#include "generators/common/arquivos/AM/LinhasVencedoras.h"

#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TListasRemessa.h"

#include <optional>

namespace JULGLIC_AM_ {

namespace H = Homologados;
using CamposCds::campo;

const H::TTabela& k10()
{
    static const H::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&H::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&H::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&H::TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&H::TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&H::TValores::processo>},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&H::TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&H::TValores::documento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&H::TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&H::TValores::codItem>},
        {.nome = "vlUnitario", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&H::TValores::preco>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&H::TValores::quantidade>},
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
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&H::TValores::processo>},
        {.nome = "dtJulgamento", .tipo = u"DS", .tamanho = 8, .valor = Membro<&H::TValores::data>},
        {.nome = "presencaLicitantes", .tipo = u"ST", .tamanho = 1, .valor = Membro<&H::TValores::presenca>},
        {.nome = "renunciaRecurso", .tipo = u"ST", .tamanho = 1, .valor = Membro<&H::TValores::renuncia>},
    };
    return t;
}


// The final prices of every winning line with a quantity, summed per
// supplier and price, with the judgement of its process.
QString Selecao10()
{
    return H::Com_Lote_Por_Lote(
        QStringLiteral("SELECT ") + H::Colunas("10", "DF.CODIF", H::kInscricao)
            + QStringLiteral("CP.VAUN1 AS VLUNITARIO, CAST(CL.DTREAL AS DATE) AS DTJULGAMENTO, "
                             "CL.ART109_JULG_GAVRO AS PRESENCALICITANTES, "
                             "CL.RENUN_PRAZO_RECUR_JULG_GAVRO AS RENUNCIAPRAZO, ")
            + QLatin1String(H::kCriterio) + QStringLiteral(", SUM(CP.QUAN1) AS QUANTIDADE")
            + H::Itens(QString(), H::kLance)
            + QStringLiteral(" AND CP.QUAN1 > 0 GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, "
                             "18, 19, 20"),
        QStringLiteral("2, 3, 4, 5, 6, 11, 13, 15"));
}

// The process whose record 40 waits for its last line: the judgement of
// the row it was taken from.
struct TPendente {
    QString numlic, proclic;
    H::TValores v;
};

TPendente Pendente(const TModuloGerador& dm, TClientDataSet& cds, H::TRegraResponsavel regra)
{
    TPendente p{campo(cds, "NUMLIC"), campo(cds, "PROCLIC"), H::Valores(dm, "40", cds, regra)};
    p.v.tipoDocumento.clear();
    p.v.documento.clear();
    p.v.lote.clear();
    p.v.lotePorLote.clear();
    p.v.codItem.clear();
    p.v.data = CamposCds::data(cds, "DTJULGAMENTO");
    p.v.presenca = campo(cds, "PRESENCALICITANTES");
    p.v.renuncia = campo(cds, "RENUNCIAPRAZO");
    return p;
}

void registro40(TModuloGerador& dm, const H::TTabela& k40, const TPendente& p)
{
    H::Julgamento40(dm, k40, p.proclic, p.v);
}

void registro10(TModuloGerador& dm, const Escritores::TTabelasJULGLIC& t, TClientDataSet& cds)
{
    H::Listas(dm).listaItensRemessa << campo(cds, "CADPRO");
    H::TValores v = H::Valores(dm, "10", cds, t.regra);
    v.preco = H::Valor(cds, "VLUNITARIO", 4);
    v.quantidade = H::Valor(cds, "QUANTIDADE", 4);
    H::Verificar_Tipo_Documento(dm, cds);
    dm.Gravar_Linha(Formata_Registro(*t.registro10, v), true);
    ++dm.Contador;
}

void Gravar_Registros20(TModuloGerador& dm, const Escritores::TTabelasJULGLIC& t, TClientDataSet& cds)
{
    dm.Abrir_Consulta(H::Selecao20(H::kLance, " AND CF.VAUNF > 0"), cds, dm.Valores_Licitacoes_Mes());
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    for (cds.First(); !cds.Eof(); cds.Next()) {
        H::Listas(dm).listaItensRemessa << campo(cds, "CADPRO");
        H::Fornecedor(dm, cds);
        H::TValores v = H::Valores(dm, "20", cds, t.regra);
        H::Verificar_Registro_20(dm, cds);
        v.percentual = H::Valor(cds, "PERCF", 2);
        dm.Gravar_Linha(Formata_Registro(*t.registro20, v), true);
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
    }
}

} // namespace JULGLIC_AM_

Escritores::TTabelasJULGLIC Escritores::Tabelas_JULGLIC_Processo16()
{
    return {&JULGLIC_AM_::k10(), &Homologados::Tabela20(), &JULGLIC_AM_::k40(), &Homologados::Tabela50()};
}

std::vector<TTabelaRegistro> Escritores::Tabelas_AM_JULGLIC(const TTabelasJULGLIC& t)
{
    return Descrever<Homologados::TValores>(
        QStringLiteral("JULGLIC"), {{"10", t.registro10}, {"20", t.registro20}, {"40", t.registro40}, {"50", t.registro50}});
}

void Escritores::GeraAM_JULGLIC(TModuloGerador& dm, const TTabelasJULGLIC& t)
{
    namespace H = Homologados;
    using JULGLIC_AM_::campo;
    if (!dm.Abrir_Arquivo())
        return;
    TClientDataSet& CdsAux = dm.CdsAux;
    const TModuloGerador::TBasesAnteriores bases(dm);
    dm.Contador = 0;
    dm.Abrir_Consulta(JULGLIC_AM_::Selecao10(), CdsAux, dm.Valores_Licitacoes_Mes());
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, CdsAux.RecordCount(), false);
    std::optional<JULGLIC_AM_::TPendente> pendente;
    while (!CdsAux.Eof()) {
        H::Fornecedor(dm, CdsAux);
        // A process's judgement once its lines are written.
        if (!pendente)
            pendente = JULGLIC_AM_::Pendente(dm, CdsAux, t.regra);
        else if (campo(CdsAux, "NUMLIC") != pendente->numlic) {
            JULGLIC_AM_::registro40(dm, *t.registro40, *pendente);
            pendente = JULGLIC_AM_::Pendente(dm, CdsAux, t.regra);
        }
        // The lowest global price of a works process goes in 50 only.
        if (campo(CdsAux, "CRITERIOADJUDICACAO").trimmed() != QLatin1String("4"))
            JULGLIC_AM_::registro10(dm, t, CdsAux);
        dm.Proximo_Registro();
    }
    JULGLIC_AM_::Gravar_Registros20(dm, t, dm.CdsAux1);
    if (t.registro30)
        t.registro30(dm);
    if (pendente)
        JULGLIC_AM_::registro40(dm, *t.registro40, *pendente);
    H::Gravar_Registros50(dm, H::Selecao50(H::kLance), dm.CdsAux3, t.regra, *t.registro50);
    H::Terminar(dm);
    dm.Fechar_Arquivo();
}
