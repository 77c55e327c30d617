// NTF with the suite's own units; see NTFUnidadeLocal.h.
#include "generators/common/arquivos/AM/NTF/NTFUnidadeLocal.h"

#include "generators/common/arquivos/AM/NTF/EscritorNTF.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TListasRemessa.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/FuncoesTexto.h"

namespace NTFUnidadeLocal {

namespace NTFUnidadeLocal_ {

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


// The placeholder rows (the entities of code 0), the same for every invoice.
int semOrigem(TModuloGerador& dm)
{
    int n = 0;
    dm.Para_Cada_Linha(QStringLiteral("SELECT t.EMPRESA FROM TABEMPRESA t WHERE t.EMPRESA = :EMPRESA")
                           + dm.SQL_Da_Base(QStringLiteral("t")),
                       {{QStringLiteral("EMPRESA"), Variant(qint64(0))}}, [&n] { ++n; });
    return n;
}

} // namespace NTFUnidadeLocal_

std::vector<TTabelaRegistro> Tabelas()
{
    std::vector<TTabelaRegistro> r = EscritorNTF::Descrever(NTFUnidadeLocal_::Tabelas_Registros());
    r.insert(r.begin() + 1, Descrever(QStringLiteral("NTF"), QStringLiteral("11"), NTFUnidadeLocal_::Registro11()));
    return r;
}

void Gerar(TModuloGerador& dm)
{
    // The placeholder rows counted once for the file, not read again for
    // every invoice.
    const int semOrigem = NTFUnidadeLocal_::semOrigem(dm);
    TListasRemessa& listas = dynamic_cast<TListasRemessa&>(dm);
    // The key's check digit is not checked.
    EscritorNTF::Gerar(dm, NTFUnidadeLocal_::Tabelas_Registros(),
                       {.fornecedor = [&listas](const QString& codif) { listas.Adicionar_Fornecedor_Remessa(codif); },
                        .chaveVerificada = false,
                        .itens = [semOrigem](const EscritorNTF::TValoresNota& nota) {
                            NTFUnidadeLocal_::itens(nota, semOrigem);
                        }});
}

} // namespace NTFUnidadeLocal
