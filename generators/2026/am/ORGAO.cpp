// 5.02 ORGAO: the entity (record 10) and its responsible persons in force in
// the month (record 11).
// Records: registro10 (the entity), registro11 (a responsible person).
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "generators/common/arquivos/AM/ORGAO/ResponsaveisOrgao.h"
#include "generators/common/formato/TCampo.h"

namespace ORGAO_2026_ {

using namespace ResponsaveisOrgao;
namespace V = ResponsaveisOrgao::Valores;

// The entity: an empty field after the software's supplier, the foreign
// advisory's name last.
const TTabelaCampos<TEntidade>& campos10()
{
    static const TTabelaCampos<TEntidade> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'0'>},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TEntidade::codigoSicom>},
        {.nome = "tipoOrgao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TEntidade::tipoOrgao>},
        {.nome = "cnpjOrgao", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TEntidade::cnpj>},
        {.nome = "tipoDocumentoFornSoftware", .tipo = u"TF", .tamanho = 1, .valor = Fixo<u'2'>},
        {.nome = "nroDocumentoFornSoftware", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TEntidade::cnpjSoftware>},
        {.nome = "vazio", .tipo = u"ST", .tamanho = 120},
        {.nome = "versaoSoftware", .tipo = u"ST", .tamanho = 50, .valor = Membro<&TEntidade::versao>},
        {.nome = "assessoriaContabil", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TEntidade::assessoria>},
        {.nome = "tipoDocAssessoria", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TEntidade::tpDocAssessoria>},
        {.nome = "nroDocAssessoria", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TEntidade::nroDocAssessoria>},
        {.nome = "nomeAssessoriaEstrangeiro", .tipo = u"ST", .tamanho = 120, .valor = Membro<&TEntidade::nomeAssessoriaEstrangeiro>},
    };
    return t;
}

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

// A responsible person: a telephone is required too.
void registro11(TdmGERA2026& dm, const TResponsavel& r)
{
    Verificar_Documentos(dm, r);
    if (r.fone.isEmpty())
        dm.Gravar_Log(
            {QStringLiteral("TELEFONE DO ") + r.legenda, QStringLiteral("NÃO INFORMADO."), r.resolver, false});
    Verificar_Email_Cadastro(dm, r);
    dm.Gravar_Linha(Formata_Registro(campos11(), r), true);
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("ORGAO"), QStringLiteral("10"), campos10()),
            Descrever(QStringLiteral("ORGAO"), QStringLiteral("11"), campos11())};
}

} // namespace ORGAO_2026_

void TdmGERA2026::GeraAM_ORGAO()
{
    if (!Abrir_Arquivo())
        return;
    ResponsaveisOrgao::Gravar(
        *this,
        [this](const ResponsaveisOrgao::TEntidade& e) {
            Gravar_Linha(Formata_Registro(ORGAO_2026_::campos10(), e), true);
        },
        [this](const ResponsaveisOrgao::TResponsavel& r) { ORGAO_2026_::registro11(*this, r); });
    Fechar_Arquivo();
}
