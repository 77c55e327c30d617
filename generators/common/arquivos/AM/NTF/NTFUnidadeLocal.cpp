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
    // CdsAux2 must stand on the liquidation row being written.
    return CamposCds::campo(v.dm.CdsAux2, "CODUNIDADELOCAL");
}

// The commitment's number as the suite keeps it, padded.
QString empenhoPadded(const EscritorNTF::TValoresLigacao& v)
{
    return Completa_Zeros(CamposCds::campo(v.dm.CdsAux2, "NRO_EMP_KWIM"), v.dm.tamanhoEmp);
}

// The shared tables are copied once, on the first call, and only the getter of two record 20
// columns is replaced; the columns' order, types and sizes stay those of Tabelas_Nacionais.
const EscritorNTF::TTabelas& Tabelas_Registros()
{
    static const EscritorNTF::TTabelas t = [] {
        EscritorNTF::TTabelas r = EscritorNTF::Tabelas_Nacionais();
        for (TCampo<EscritorNTF::TValoresLigacao>& c : r.registro20) {
            // Columns are found by the text of their name. A table without a column of this name
            // is left as it is, with no notice, so a renamed column must be renamed here too.
            if (QLatin1String(c.nome) == QLatin1String("CODUNIDADE"))
                c.valor = unidadeLocal;
            if (QLatin1String(c.nome) == QLatin1String("NROEMPENHO"))
                c.valor = empenhoPadded;
        }
        return r;
    }();
    return t;
}

} // namespace NTFUnidadeLocal_

std::vector<TTabelaRegistro> Tabelas()
{
    return EscritorNTF::Descrever(NTFUnidadeLocal_::Tabelas_Registros());
}

void Gerar(TModuloGerador& dm, const EscritorNTF::TRegrasNTF& regras)
{
    // The cast to a reference throws std::bad_cast for a module that is not a TListasRemessa,
    // before the writer starts.
    TListasRemessa& listas = dynamic_cast<TListasRemessa&>(dm);
    EscritorNTF::TRegrasNTF r = regras;
    r.fornecedor = [&listas](const QString& codif) { listas.Adicionar_Fornecedor_Remessa(codif); };
    r.itens = nullptr;
    EscritorNTF::Gerar(dm, NTFUnidadeLocal_::Tabelas_Registros(), r);
}

} // namespace NTFUnidadeLocal
