#include "core/TPesquisarDados.h"

#include "core/TDM.h"
#include "platform/ui/IDialogService.h"

#include <QRegularExpression>

namespace TPesquisarDados_ {

QString& tipoCampo()
{
    static QString t;
    return t;
}

TFDConnection* conexaoOuDM(TFDConnection* c)
{
    if (c)
        return c;
    return DM ? &DM->Conexao : nullptr;
}

// A column name as the filter text reads it.
QString nomeNoFiltro(const QString& campo)
{
    static const QRegularExpression simples(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    return simples.match(campo).hasMatch() ? campo : QLatin1Char('[') + campo + QLatin1Char(']');
}

} // namespace TPesquisarDados_

TPesquisarDados::TPesquisarDados(TFDConnection* conexao) : cdsPesquisa(TPesquisarDados_::conexaoOuDM(conexao))
{
    cdsPesquisa.setName(QStringLiteral("cdsPesquisa"));
}

TPesquisarDados::~TPesquisarDados() = default;

QString TPesquisarDados::TipoCampoFiltro() { return TPesquisarDados_::tipoCampo(); }
void TPesquisarDados::DefineTipoCampoFiltro(const QString& tipo) { TPesquisarDados_::tipoCampo() = tipo; }

void TPesquisarDados::AoMostrar()
{
    cdsPesquisa.Close();
    cdsPesquisa.setSQL(VarPesqSQL);
    cdsPesquisa.Open();
    // A column the caller chose gets its own kind, not the one a previous
    // search left.
    if (!VarCampoFiltro.isEmpty() && cdsPesquisa.FindField(VarCampoFiltro))
        EscolheColuna(VarCampoFiltro);
}

QString TPesquisarDados::EscolheColuna(const QString& campo)
{
    VarCampoFiltro = campo;
    const TField* f = cdsPesquisa.FindField(campo);
    TPesquisarDados_::tipoCampo() = f && f->DataType() == TFieldType::ftInteger ? QStringLiteral("I") : QStringLiteral("S");
    return QStringLiteral("Pesquisando por ") + campo;
}

bool TPesquisarDados::Filtra(const QString& texto)
{
    cdsPesquisa.setFiltered(false);
    cdsPesquisa.setFilter(QString());
    if (texto.trimmed().isEmpty() || VarCampoFiltro.isEmpty())
        return true;
    const QString coluna = TPesquisarDados_::nomeNoFiltro(VarCampoFiltro);
    if (TPesquisarDados_::tipoCampo() == QLatin1String("S")) {
        QString t = texto;
        t.replace(QLatin1Char('\''), QStringLiteral("''"));
        cdsPesquisa.setFilter(coluna + QStringLiteral(" LIKE '%") + t + QStringLiteral("%'"));
        cdsPesquisa.setFiltered(true);
        return true;
    }
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    if (!digitos.match(texto).hasMatch()) {
        DialogService().MessageDlg(QStringLiteral("A Pesquisa por ") + VarCampoFiltro
                                       + QStringLiteral(" aceita somente números! Clique na coluna que deseja pesquisar !"),
                                   mtCustom, {mbOK});
        return false;
    }
    cdsPesquisa.setFilter(coluna + QStringLiteral(" = ") + texto);
    cdsPesquisa.setFiltered(true);
    return true;
}
