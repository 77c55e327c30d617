// 4.36 NTF: the invoices attached to the month's liquidations (10), each
// with the liquidations it supports (20), the access keys checked; the
// supplier of every invoice and liquidation read goes to the persons file.
// Unlike 2022: record 20 sends the liquidation row's series whatever the
// kind of invoice.
#include "generators/2021/Registros2021.h"
#include "generators/2021/TdmGera2021.h"
#include "generators/common/arquivos/AM/NTF/EscritorNTF.h"
#include "generators/common/modulo/CamposCds.h"

namespace NTF_2021_ {

// The series of the liquidation row as selected, an electronic invoice's
// too.
QString serieDaLinha(const EscritorNTF::TValoresLigacao& v)
{
    return CamposCds::campo(v.dm.CdsAux2, "NFSERIE");
}

const EscritorNTF::TTabelas& Tabelas_Registros()
{
    static const EscritorNTF::TTabelas t = [] {
        EscritorNTF::TTabelas r = EscritorNTF::Tabelas_Nacionais();
        for (TCampo<EscritorNTF::TValoresLigacao>& c : r.registro20)
            if (QLatin1String(c.nome) == QLatin1String("NFSERIE"))
                c.valor = serieDaLinha;
        return r;
    }();
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return EscritorNTF::Descrever(Tabelas_Registros());
}

// The key's check digit is not checked.
const EscritorNTF::TRegrasNTF kRegras{.chaveVerificada = false, .documentoEstrangeiro = false};

std::vector<TRegraLida> Regras() { return EscritorNTF::Regras(kRegras); }

} // namespace NTF_2021_

void TdmGera2021::GeraAM_NTF()
{
    EscritorNTF::TRegrasNTF regras = NTF_2021_::kRegras;
    regras.fornecedor = [this](const QString& codif) { Adicionar_Fornecedor_Remessa(codif); };
    EscritorNTF::Gerar(*this, NTF_2021_::Tabelas_Registros(), regras);
}
