// 5.02 ORGAO: the entity (record 10) and its responsible persons in force in
// the month (record 11). Unlike 2026, record 10 has neither the empty field
// after the software's supplier nor the foreign advisory's name, and a
// person's telephone is not checked.
// Records: registro10 (the entity), registro11 (a responsible person).
#include "generators/2025/TdmGERA2025.h"

#include "core/Funcoes.h"
#include "generators/common/arquivos/AM/ORGAO/ResponsaveisOrgao.h"
#include "generators/common/formato/TCampo.h"

namespace ORGAO_2025_ {

using namespace ResponsaveisOrgao;
namespace V = ResponsaveisOrgao::Valores;

const TTabelaCampos<TResponsavel>& campos11()
{
    static const TTabelaCampos<TResponsavel> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'1'>},
        {.nome = "tipoResponsavel", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TResponsavel::codigo>},
        {.nome = "nroCPF", .tipo = u"ST", .tamanho = 11, .valor = Membro<&TResponsavel::cpf>},
        {.nome = "crcContador", .tipo = u"ST", .tamanho = 11, .valor = V::crc},
        {.nome = "ufCrcContador", .tipo = u"ST", .tamanho = 2, .valor = V::ufCrc},
        {.nome = "cargoOrdDespDeleg", .tipo = u"ST", .tamanho = 50, .valor = V::cargo},
        {.nome = "dtInicio", .tipo = u"ST", .tamanho = 8, .valor = V::dataInicio},
        {.nome = "dtFinal", .tipo = u"ST", .tamanho = 8, .valor = V::dataFim},
        {.nome = "email", .tipo = u"ST", .tamanho = 50, .valor = V::email},
        {.nome = "telefone", .tipo = u"ST", .tamanho = 11, .valor = V::telefone},
    };
    return t;
}

void registro11(TdmGERA2025& dm, const TResponsavel& r)
{
    Verificar_Documentos(dm, r);
    Verificar_Email_Cadastro(dm, r);
    dm.Gravar_Linha(Formata_Registro(campos11(), r), true);
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("ORGAO"), QStringLiteral("10"), Registro10()),
            Descrever(QStringLiteral("ORGAO"), QStringLiteral("11"), campos11())};
}

} // namespace ORGAO_2025_

void TdmGERA2025::GeraAM_ORGAO()
{
    if (!Abrir_Arquivo())
        return;
    ResponsaveisOrgao::Gravar(
        *this,
        [this](const ResponsaveisOrgao::TEntidade& e) {
            Gravar_Linha(Formata_Registro(ResponsaveisOrgao::Registro10(), e), true);
        },
        [this](const ResponsaveisOrgao::TResponsavel& r) { ORGAO_2025_::registro11(*this, r); });
    Fechar_Arquivo();
}
