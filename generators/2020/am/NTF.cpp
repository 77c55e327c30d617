// 4.36 NTF: the invoices attached to the month's liquidations (10), each
// with the liquidations it supports (20), the access keys checked; the
// supplier of every invoice and liquidation read goes to the persons file.
// Unlike 2021: no table of earlier years' unpaid commitments, so a
// liquidation's unit and commitment number are the suite's own and every
// commitment number is padded; record 20 leaves the series of an
// electronic invoice empty; the invoice's items (11) come from the
// placeholder selection, after its record 10.
#include "generators/2020/Registros2020.h"
#include "generators/2020/TdmGera2020.h"
#include "generators/common/arquivos/AM/NTF/EscritorNTF.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/FuncoesTexto.h"

namespace NTF_2020_ {

// The unit from the suite's own tables.
QString unidadeLocal(const EscritorNTF::TValoresLigacao& v)
{
    return CamposCds::campo(v.dm.CdsAux2, "CODUNIDADELOCAL");
}

// The commitment's number as the suite keeps it, padded.
QString empenhoPadded(const EscritorNTF::TValoresLigacao& v)
{
    return Completa_Zeros(CamposCds::campo(v.dm.CdsAux2, "NRO_EMP_KWIM"), v.dm.tamanhoEmp);
}

const EscritorNTF::TTabelas& Tabelas_Registros()
{
    static const EscritorNTF::TTabelas t = [] {
        EscritorNTF::TTabelas r = EscritorNTF::Tabelas_Nacionais();
        for (TCampo<EscritorNTF::TValoresLigacao>& c : r.registro20) {
            if (QLatin1String(c.nome) == QLatin1String("CODUNIDADE"))
                c.valor = unidadeLocal;
            if (QLatin1String(c.nome) == QLatin1String("NROEMPENHO"))
                c.valor = empenhoPadded;
        }
        return r;
    }();
    return t;
}

// Record 11, an item of the invoice: no source in the suite, one line per
// placeholder row (an entity of code 0), code and amounts empty.
namespace Campos11 {
QString tipo(const EscritorNTF::TValoresNota&) { return QStringLiteral("11"); }
QString codigo(const EscritorNTF::TValoresNota& v) { return QString::number(v.codigo); }
QString vazio(const EscritorNTF::TValoresNota&) { return QString(); }
QString zero(const EscritorNTF::TValoresNota&) { return QStringLiteral("0"); }
} // namespace Campos11

const TTabelaCampos<EscritorNTF::TValoresNota>& Registro11()
{
    static const TTabelaCampos<EscritorNTF::TValoresNota> t{
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos11::tipo},
        {.nome = "codNotaFiscal", .tipo = u"ST", .tamanho = 15, .valor = Campos11::codigo},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Campos11::vazio},
        {.nome = "quantidadeItem", .tipo = u"VL4", .tamanho = 14, .valor = Campos11::zero},
        {.nome = "valorUnitarioItem", .tipo = u"VL4", .tamanho = 14, .valor = Campos11::zero},
    };
    return t;
}

// Record 11 of an invoice, once for each of the placeholder rows (the
// entities of code 0), which are the same for every invoice of the file.
void itens(const EscritorNTF::TValoresNota& nota, int semOrigem)
{
    TModuloGerador& dm = nota.dm;
    for (int i = 0; i < semOrigem; ++i) {
        dm.Gravar_Log({QStringLiteral("(11) CÓDIGO DO ITEM"), QStringLiteral("NÃO INFORMADO."), QString(), false});
        dm.Gravar_Linha(Formata_Registro(Registro11(), nota), true);
        ++dm.Contador;
    }
}

std::vector<TTabelaRegistro> Tabelas()
{
    std::vector<TTabelaRegistro> r = EscritorNTF::Descrever(Tabelas_Registros());
    r.insert(r.begin() + 1, Descrever(QStringLiteral("NTF"), QStringLiteral("11"), Registro11()));
    return r;
}

} // namespace NTF_2020_

void TdmGera2020::GeraAM_NTF()
{
    // The placeholder rows counted once for the file, not read again for
    // every invoice.
    int semOrigem = 0;
    Para_Cada_Sem_Origem([&semOrigem] { ++semOrigem; });
    // The key's check digit is not checked.
    EscritorNTF::Gerar(*this, NTF_2020_::Tabelas_Registros(),
                       {.fornecedor = [this](const QString& codif) { Adicionar_Fornecedor_Remessa(codif); },
                        .chaveVerificada = false,
                        .itens = [semOrigem](const EscritorNTF::TValoresNota& nota) {
                            NTF_2020_::itens(nota, semOrigem);
                        }});
}
