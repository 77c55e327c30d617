#include "generators/common/arquivos/AIP/INCAMP/INCAMPTodasInclusoes.h"

#include "generators/common/arquivos/AIP/INCAMP/INCAMP.h"
#include "generators/common/modulo/TModuloGerador.h"

void Escritores::GeraAIP_INCAMP_Todas_Inclusoes(TModuloGerador& dm, const InclusaoAcoes::TTabelas& tabelas)
{
    InclusaoAcoes::TSelecao s = Selecao_INCAMP(QStringLiteral("WHERE AC.TIPO_LANC = 'IN' AND AC.EMPRESA = :EMPRESA "),
                                               {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}});
    s.tabelas = tabelas;
    InclusaoAcoes::Gravar(dm, s);
}

// A function's own static: the profile reads the tables while the program
// starts, in whatever order the files are initialised.
const InclusaoAcoes::TTabelas& Escritores::TabelasINCAMP_Unidade_Quinze()
{
    using namespace InclusaoAcoes::Campos10;
    static const InclusaoAcoes::TTabelas t = {
        .registro10 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = tipo},
                {.nome = "possuiSubAcao", .tipo = u"TF", .tamanho = 1, .valor = subAcoes},
                {.nome = "idAcao", .tipo = u"TF", .tamanho = 4, .valor = acao},
                {.nome = "descAcao", .tipo = u"ST", .tamanho = 200, .valor = descricao},
                {.nome = "finalidadeAcao", .tipo = u"ST", .tamanho = 500, .valor = finalidade},
                {.nome = "produto", .tipo = u"ST", .tamanho = 50, .valor = produto},
                {.nome = "unidadeMedida", .tipo = u"ST", .tamanho = 15, .valor = unidadeMedida},
            },
        .registro12 = InclusaoAcoes::Registro12(),
    };
    return t;
}

std::vector<TTabelaRegistro> Escritores::Tabelas_INCAMP_Unidade_Quinze()
{
    return InclusaoAcoes::Descrever(TabelasINCAMP_Unidade_Quinze());
}
