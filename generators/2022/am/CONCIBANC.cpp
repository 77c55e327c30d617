// 5.23 CONCIBANC: per bank account with items still open at the month end
// its bank and book balances (10) and each open item (11), over the walk the
// years share.
// Unlike 2023: an account without open items is not sent; an item is checked
// for its document's number, date and description only; an item the bank
// settled before the books (kinds 3 and 4) goes without document number.
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/common/arquivos/AM/CONCIBANC/CONCIBANC.h"

#include "core/Funcoes.h"

namespace CONCIBANC_2022_ {

const Escritores::TRegrasConcibanc kRegras{.numeroDoLancamento = false};

std::vector<TRegraLida> Regras() { return Escritores::Regras_CONCIBANC(kRegras); }

using Pendencia = Escritores::TPendenciaConcibanc;

// The kinds 3 and 4 without their number; each stays a line of its own.
std::vector<Pendencia> semNumeroNoBanco(std::vector<Pendencia> itens)
{
    for (Pendencia& p : itens)
        if (p.tipo != QLatin1String("1") && p.tipo != QLatin1String("2"))
            p.numero.clear();
    return itens;
}

void registro11(TModuloGerador& dm, const QString& codigo, const Pendencia& p)
{
    const QString conserto = QString::fromUtf8(Escritores::kConsertoConcibanc);
    const QString descricao = Escritores::Descricao_CONCIBANC(p);
    if ((p.tipo == QLatin1String("1") || p.tipo == QLatin1String("2")) && p.numero.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(11) NÚMERO DO DOCUMENTO"), descricao, conserto, false});
    if (Data_Vazia(p.data))
        dm.Gravar_Log({QStringLiteral("(11) DATA DA OPERAÇÃO"), descricao, conserto, false});
    if (p.descricao.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(11) DESCRIÇÃO DA OPERAÇÃO"), descricao, conserto, false});
    Escritores::Registro11_CONCIBANC(dm, codigo, p);
}

} // namespace CONCIBANC_2022_

void TdmGera2022::GeraAM_CONCIBANC()
{
    using namespace CONCIBANC_2022_;
    Contador = 0;
    if (!Abrir_Arquivo())
        return;
    const Escritores::TPendenciasPorConta porConta = Escritores::Por_Conta_CONCIBANC(
        semNumeroNoBanco(Escritores::Contas_E_Pendencias_CONCIBANC(*this, kRegras)));
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        const QString codigo = CdsAux.FieldByName(QStringLiteral("CODCTB")).AsString();
        if (const auto itens = porConta.constFind(codigo); itens != porConta.cend()) {
            ++Contador;
            Escritores::Registro10_CONCIBANC(*this);
            for (const Pendencia& p : *itens) {
                ++Contador;
                registro11(*this, codigo, p);
            }
        }
        Proximo_Registro();
    }
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
