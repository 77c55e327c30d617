// 5.04 EXEOBRAS: the contracts of the entity's works dated in the month,
// record 10 for those of a bidding process, record 20 for those of a
// dispensation or a non-competition; all records 10 first.
// Unlike 2023: the month is the works' date (not the contract's signature),
// the batch is the last four characters of each of the process's items'
// lots (one record 10 per lot), no check of the registrations runs before
// the file, the works code is the works' own.
#include "generators/2022/Registros2022.h"

#include "generators/common/arquivos/OBRA/EXEOBRAS/ExecucaoObras.h"

namespace EXEOBRAS_2022_ {

using ExecucaoObras::TLinha;
namespace C = ExecucaoObras::Campos;

// Records 10 and 20 differ in field 10 only: the batch, the kind of process.
TTabelaCampos<TLinha> Tabela(int registro)
{
    const bool r10 = registro == 10;
    return {
        {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = C::tipo},
        {.nome = "codOrgao", .tipo = u"ST", .tamanho = 3, .valor = C::orgao},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = C::unidade},
        {.nome = "nroContrato", .tipo = u"ST", .tamanho = 14, .valor = C::contrato},
        {.nome = "exercicioContrato", .tipo = u"ST", .tamanho = 4, .valor = C::exercicioContrato},
        {.nome = "contDecLicitacao", .tipo = u"ST", .tamanho = 1, .valor = C::contDecLicitacao},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = C::exercicio},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = C::processo},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = C::unidResp},
        r10 ? TCampo<TLinha>{.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = C::lote}
            : TCampo<TLinha>{.nome = "tipoProcesso", .tipo = u"ST", .tamanho = 1, .valor = C::tipoProcesso},
        {.nome = "codObra", .tipo = u"ST", .tamanho = 20, .valor = C::obra},
        {.nome = "objeto", .tipo = u"ST", .tamanho = 1000, .valor = C::objeto},
        {.nome = "linkObra", .tipo = u"ST", .tamanho = 200, .valor = C::link},
    };
}

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const ExecucaoObras::TTabelas& Tabelas_Do_Ano()
{
    static const ExecucaoObras::TTabelas t{.registro10 = Tabela(10), .registro20 = Tabela(20)};
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return ExecucaoObras::Descrever(Tabelas_Do_Ano());
}

} // namespace EXEOBRAS_2022_
