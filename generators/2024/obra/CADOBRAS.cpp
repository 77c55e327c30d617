// 5.05 CADOBRAS: the inspectors who began on a works in the month (record
// 10), the works' situations (20, with 21 for a stoppage) and measurements
// (30), each measurement's photo saved beside the package from its own blob.
// Unlike 2025: the works by their sequence number and the inspectors by
// their code, no contract joined, the works code always NUMEROTCE else the
// number and the year; the dates of the activity, the situation, the
// stoppage and the measurement are not checked, and a measurement without
// kind keeps the kind's description.
#include "generators/2024/Registros2024.h"
#include "generators/2024/TdmGERA2024.h"

#include "generators/common/arquivos/OBRA/CADOBRAS/CadastroObras.h"

namespace CADOBRAS_2024_ {

namespace Campos10 = CadastroObras::Campos10;

// The dates of the activity, the situation, the stoppage and the
// measurement go unchecked.
void dataVazia(TModuloGerador&, const char*, const QString&, const char*) {}

// A measurement without kind keeps the kind's description too.
bool comDescricaoDoTipo(const QString& tipo)
{
    return tipo.isEmpty() || tipo == QLatin1String("9");
}

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const CadastroObras::TAno& ano()
{
    static const CadastroObras::TAno a{
        .registro10 =
            {
                {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = Campos10::tipo},
                {.nome = "codOrgao", .tipo = u"ST", .tamanho = 3, .valor = Campos10::orgao},
                {.nome = "codObra", .tipo = u"ST", .tamanho = 20, .valor = Campos10::obra},
                {.nome = "tipoResponsavel", .tipo = u"ST", .tamanho = 1, .valor = Campos10::tipoResponsavel},
                {.nome = "tipoPessoa", .tipo = u"ST", .tamanho = 1, .valor = Campos10::tipoPessoa},
                {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Campos10::cpf},
                {.nome = "tipoRegistroConselho", .tipo = u"ST", .tamanho = 1, .valor = Campos10::tipoRegistro},
                {.nome = "dscTipoRegistro", .tipo = u"ST", .tamanho = 40, .valor = Campos10::conselho},
                {.nome = "nroRegistroConseProf", .tipo = u"ST", .tamanho = 10, .valor = Campos10::registro},
                {.nome = "nroRegistroART", .tipo = u"ST", .tamanho = 13, .valor = Campos10::art},
                {.nome = "dtInicioAtividadeEng", .tipo = u"ST", .tamanho = 8, .valor = Campos10::inicio},
                {.nome = "tipoVinculo", .tipo = u"ST", .tamanho = 1, .valor = Campos10::vinculo},
            },
        .conselhoAntesDoTipo = true,
        .verificaJustificativa = true,
        .dataVazia = &dataVazia,
        .comDescricaoDoTipo = &comDescricaoDoTipo,
    };
    return a;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return CadastroObras::Descrever(ano());
}

std::vector<TRegraLida> Regras() { return CadastroObras::Regras(ano()); }

} // namespace CADOBRAS_2024_

void TdmGERA2024::GeraOBRA_CADOBRAS()
{
    CadastroObras::PorSequencial::GeraOBRA_CADOBRAS(
        *this, CADOBRAS_2024_::ano(),
        [this](const QString& codObra, const QString& tipo, const QString& seq, const QString& extensao,
               const TField& foto) { GeraOBRA_CADOBRAS_FotoMedicao(CodigoSicom, codObra, tipo, seq, extensao, foto); });
}

void TdmGERA2024::GeraOBRA_CADOBRAS_FotoMedicao(const QString& codigoSicom, const QString& codObra,
                                                const QString& tipoMedicao, const QString& seqMedicao,
                                                const QString& extensao, const TField& foto)
{
    CadastroObras::Salvar_Foto_Medicao(*this, codigoSicom, codObra, tipoMedicao, seqMedicao, extensao, foto);
}
