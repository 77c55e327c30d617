#include "app/TPermissoesPrincipal.h"

#include "controls/TEvCriptografa.h"
#include "core/TDM.h"
#include "platform/db/TFDQuery.h"

TPermissoesPrincipal TPermissoesPrincipal::Le(TDM& dm)
{
    if (dm.getKWIM_Usuario() == UsuarioSemFiltro())
        return TPermissoesPrincipal(true, QString(), {});

    TFDQuery& senha = dm.QrAtualiza;
    senha.Close();
    senha.setSQL(QStringLiteral("SELECT CODIGO, PERMISSAO FROM SENHA WHERE CODIGO = :CODIGO"));
    senha.ParamByName(QStringLiteral("CODIGO")).setAsString(dm.GET_USUARIO());
    senha.Open();
    QString codigo, permissao;
    if (!senha.IsEmpty()) {
        codigo = senha.FieldByName(QStringLiteral("CODIGO")).AsString();
        permissao = dm.EvCrip().CriptoBinToText(senha.FieldByName(QStringLiteral("PERMISSAO")).AsString());
    }
    senha.Close();

    std::map<QString, QString> cad;
    TFDQuery linhas(&dm.Conexao);
    linhas.setSQL(QStringLiteral("SELECT OPCAO, CAD, INC, ALT, EXC FROM PERMISSAO WHERE CODIGO = :CODIGO AND  "
                                 "MODULO='GAVRO'"));
    linhas.ParamByName(QStringLiteral("CODIGO")).setAsString(codigo);
    linhas.Open();
    for (linhas.First(); !linhas.Eof(); linhas.Next())
        cad.emplace(linhas.FieldByName(QStringLiteral("OPCAO")).AsString(),
                    linhas.FieldByName(QStringLiteral("CAD")).AsString());
    linhas.Close();
    return TPermissoesPrincipal(false, permissao, std::move(cad));
}

bool TPermissoesPrincipal::Visivel(const QString& acao, bool visivelAtual) const
{
    if (m_semFiltro)
        return visivelAtual;
    if (TemLinhas()) {
        const auto linha = m_cad.find(acao);
        return linha != m_cad.end() && linha->second == QLatin1String("S");
    }
    if (acao == AcaoPermissoes())
        return m_permissao.size() >= 10 && m_permissao.at(9) == QLatin1Char('S');
    return visivelAtual;
}
