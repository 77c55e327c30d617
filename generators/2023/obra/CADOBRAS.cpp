// 5.05 CADOBRAS: the inspectors who began on a works in the month (record
// 10), the works' situations (20, with 21 for a stoppage) and measurements
// (30), each measurement's photo saved beside the package from its own blob.
// Unlike 2024: record 10 has no kind of document, the dates of the
// activity, the situation, the stoppage and the measurement are checked,
// and only a measurement of kind 9 keeps the kind's description.
#include "generators/2023/Registros2023.h"
#include "generators/2023/TdmGera2023.h"

#include "generators/common/arquivos/OBRA/CADOBRAS/CadastroObras.h"

namespace CADOBRAS_2023_ {

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const CadastroObras::TAno& ano()
{
    static const CadastroObras::TAno a{
        .registro10 = CadastroObras::Registro10_Sem_Tipo_Pessoa(),
        .conselhoAntesDoTipo = true,
        .verificaJustificativa = true,
    };
    return a;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return CadastroObras::Descrever(ano());
}

std::vector<TRegraLida> Regras() { return CadastroObras::Regras(ano()); }

} // namespace CADOBRAS_2023_

void TdmGera2023::GeraOBRA_CADOBRAS()
{
    CadastroObras::PorSequencial::GeraOBRA_CADOBRAS(
        *this, CADOBRAS_2023_::ano(),
        [this](const QString& codObra, const QString& tipo, const QString& seq, const QString& extensao,
               const TField& foto) { GeraOBRA_CADOBRAS_FotoMedicao(CodigoSicom, codObra, tipo, seq, extensao, foto); });
}

void TdmGera2023::GeraOBRA_CADOBRAS_FotoMedicao(const QString& codigoSicom, const QString& codObra,
                                                const QString& tipoMedicao, const QString& seqMedicao,
                                                const QString& extensao, const TField& foto)
{
    CadastroObras::Salvar_Foto_Medicao(*this, codigoSicom, codObra, tipoMedicao, seqMedicao, extensao, foto);
}
