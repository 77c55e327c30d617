// 4.21 CONV: the agreements the entity received (10) with their grantors
// (11), their amendments (20, 21) and, in December, the revenue forecasts of
// the agreement revenues (30, 31), as the layouts whose agreement takes its
// own source write them.
// Unlike 2021: the agreement's value, the grantor's and the amendment's
// updated value leave out the agreement's counterpart; four sources are
// accepted ("163" is not one) and the agreement revenues are those of the
// year's natures (no 1718113...).
#include "generators/2020/Registros2020.h"
#include "generators/2020/TdmGera2020.h"

#include "generators/common/arquivos/AM/CONV/CONV.h"
#include "generators/common/arquivos/AM/CONV/ConveniosFontePropria.h"
#include "generators/common/arquivos/AM/CONV/PrevisoesReceitaConvenio.h"

namespace CONV_2020_ {

using Escritores::TAditivoCONV;
using Escritores::TConvenioCONV;

QString semContrapartida(const TConvenioCONV& v) { return v.valorSemContrapartida; }

// A table of those layouts with the value `nome` less the counterpart.
template <class V, class F>
TTabelaCampos<V> Sem_Contrapartida(const TTabelaCampos<V>& tabela, const char* nome, F valor)
{
    TTabelaCampos<V> c = tabela;
    for (TCampo<V>& campo : c)
        if (QLatin1String(campo.nome) == QLatin1String(nome))
            campo.valor = valor;
    return c;
}

const TTabelaCampos<TConvenioCONV>& Registro10()
{
    static const TTabelaCampos<TConvenioCONV> t =
        Sem_Contrapartida(Escritores::Registro10_CONV_Fonte_Propria(), "vlConvenio", semContrapartida);
    return t;
}

const TTabelaCampos<TConvenioCONV>& Registro11()
{
    static const TTabelaCampos<TConvenioCONV> t =
        Sem_Contrapartida(Escritores::Registro11_CONV_Fonte_Propria(), "valorConcedido", semContrapartida);
    return t;
}

const TTabelaCampos<TAditivoCONV>& Registro20()
{
    static const TTabelaCampos<TAditivoCONV> t =
        Sem_Contrapartida(Escritores::Registro20_CONV_Fonte_Propria(), "valorAtualizado",
                          Membro<&TAditivoCONV::valorAditivoOuConvenioSemContrapartida>);
    return t;
}

void registro10(const TConvenioCONV& v)
{
    Escritores::Verificar_Convenio_CONV(v, QStringLiteral("\"122\", \"123\", \"124\" OU \"142\""));
    v.dm.Gravar_Linha(Formata_Registro(Registro10(), v), true);
}

void registro11(const TConvenioCONV& v)
{
    Escritores::Verificar_Concedente_CONV(v);
    v.dm.Gravar_Linha(Formata_Registro(Registro11(), v), true);
}

// The court's agreement revenues of 2020: the natures that begin with one
// of these, of one of these sources.
const QStringList& Prefixos_Receita_Convenio()
{
    static const QStringList prefixos = {
        QStringLiteral("1321001"), QStringLiteral("1321005"), QStringLiteral("171810"), QStringLiteral("172810"),
        QStringLiteral("173810"),  QStringLiteral("174801"),  QStringLiteral("176801"), QStringLiteral("241810"),
        QStringLiteral("242810"),  QStringLiteral("243810"),  QStringLiteral("244801")};
    return prefixos;
}

const QStringList& Fontes_Receita_Convenio()
{
    static const QStringList fontes = {QStringLiteral("122"), QStringLiteral("123"), QStringLiteral("124"),
                                       QStringLiteral("142")};
    return fontes;
}

} // namespace CONV_2020_

std::vector<TTabelaRegistro> CONV_2020_::Tabelas()
{
    const QString c = QStringLiteral("CONV");
    return {Descrever(c, QStringLiteral("10"), Registro10()), Descrever(c, QStringLiteral("11"), Registro11()),
            Descrever(c, QStringLiteral("20"), Registro20()),
            Descrever(c, QStringLiteral("30"), Escritores::Registro30_CONV_Fonte_Propria())};
}

void TdmGera2020::GeraAM_CONV()
{
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    Escritores::Convenios_CONV(*this, CONV_2020_::registro10, CONV_2020_::registro11);
    Escritores::Aditivos_CONV(*this, {}, CONV_2020_::Registro20());
    if (mesAtu == QLatin1String("12"))
        Escritores::Previsoes_Receita_Convenio_CONV(*this, CONV_2020_::Prefixos_Receita_Convenio(),
                                                    CONV_2020_::Fontes_Receita_Convenio(),
                                                    Escritores::Registro30_CONV_Fonte_Propria());
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
