#include "app/TdmPermissao.h"

#include "controls/TEvCriptografa.h"
#include "core/FuncoesMensagens.h"
#include "core/TDM.h"
#include "log/TdmNewLog.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"

#include <QSet>
#include <utility>

namespace TdmPermissao_ {

const QString kS = QStringLiteral("S");
const QString kN = QStringLiteral("N");
const QString kCampos[] = {QStringLiteral("Permissao"), QStringLiteral("Incluir"), QStringLiteral("Alterar"),
                           QStringLiteral("Excluir")};

QString citado(const QString& s)
{
    QString t = s;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

QString oposto(const QString& v) { return v == kS ? kN : kS; }

QString textoDe(const std::exception& e)
{
    if (const auto* ex = dynamic_cast<const Exception*>(&e))
        return ex->Message();
    return QString::fromUtf8(e.what());
}

// A failure of one option's statement: the statement is what the user is told.
class EGravacao : public Exception {
public:
    explicit EGravacao(const QString& sql) : Exception(sql) {}
};

} // namespace TdmPermissao_
TdmPermissao::TdmPermissao(const std::vector<TOpcaoPermissao>& opcoes)
{
    cdsLista.setName(QStringLiteral("cdsLista"));
    cdsLista.FieldDefs().Add(QStringLiteral("CODIGO"), TFieldType::ftString, 6);
    cdsLista.FieldDefs().Add(QStringLiteral("NOME"), TFieldType::ftString, 60);
    cdsLista.OnFilterRecord = [this](TDataSet& ds, bool& aceita) {
        aceita = ds.FieldByName(QStringLiteral("NOME")).AsString().toUpper().startsWith(m_filtro);
    };
    criaOpcoes(opcoes);
}

TdmPermissao::~TdmPermissao() = default;

void TdmPermissao::criaOpcoes(const std::vector<TOpcaoPermissao>& opcoes)
{
    cdsAcoes.setName(QStringLiteral("cdsAcoes"));
    auto& d = cdsAcoes.FieldDefs();
    d.Add(QStringLiteral("Codigo"), TFieldType::ftSmallint);
    d.Add(QStringLiteral("Permissao"), TFieldType::ftString, 1);
    d.Add(QStringLiteral("Acao"), TFieldType::ftString, 1024);
    d.Add(QStringLiteral("Incluir"), TFieldType::ftString, 1);
    d.Add(QStringLiteral("Alterar"), TFieldType::ftString, 1);
    d.Add(QStringLiteral("Excluir"), TFieldType::ftString, 1);
    d.Add(QStringLiteral("Action"), TFieldType::ftString, 30);
    d.Add(QStringLiteral("Manutencao"), TFieldType::ftString, 1);
    cdsAcoes.CreateDataSet();
    int codigo = 0;
    for (const TOpcaoPermissao& o : opcoes) {
        QString acao = o.Acao;
        acao.remove(QLatin1Char('&'));
        cdsAcoes.AppendRecord({Variant(qint64(++codigo)), Variant(TdmPermissao_::kN), Variant(acao), Variant(TdmPermissao_::kN), Variant(TdmPermissao_::kN),
                               Variant(TdmPermissao_::kN), Variant(o.Action), Variant(o.Tag == 0 ? TdmPermissao_::kS : TdmPermissao_::kN)});
    }
    cdsAcoes.MergeChangeLog();
    cdsAcoes.setIndexFieldNames(QStringLiteral("Codigo"));
    cdsAcoes.First();
}

void TdmPermissao::registra(const QString& sql) const
{
    if (_Log)
        _Log->Log_SQL(Kwim_Usuario(), sql, TAcao::acSQL);
}

void TdmPermissao::iniciaForm()
{
    TFDQuery q(Conexao());
    q.setSQL(QStringLiteral("SELECT CODIGO, NOME, PERMISSAO FROM SENHA"));
    q.Open();
    if (cdsLista.Active())
        cdsLista.Close();
    cdsLista.CreateDataSet();
    TEvCriptografa& cripto = DM->EvCrip();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString permissao = cripto.CriptoBinToText(q.FieldByName(QStringLiteral("PERMISSAO")).AsString());
        if (permissao.startsWith(TdmPermissao_::kS))
            cdsLista.AppendRecord({q.FieldByName(QStringLiteral("CODIGO")).Value(),
                                   q.FieldByName(QStringLiteral("NOME")).Value()});
    }
    cdsLista.MergeChangeLog();
    cdsLista.First();
}

void TdmPermissao::filtraUsuarios(const QString& nome)
{
    m_filtro = nome.trimmed().isEmpty() ? QString() : nome.toUpper();
    cdsLista.setFiltered(!m_filtro.isEmpty());
    cdsLista.Refresh();
    cdsLista.First();
}

QString TdmPermissao::usuarioSelecionado() const
{
    if (!cdsLista.Active() || cdsLista.IsEmpty())
        return QString();
    return cdsLista.FieldByName(QStringLiteral("CODIGO")).AsString();
}

void TdmPermissao::defineMarcas(const QString& valor)
{
    for (const QString& c : TdmPermissao_::kCampos)
        cdsAcoes.FieldByName(c).setAsString(valor);
}

void TdmPermissao::marcaTodas(const QString& valor)
{
    cdsAcoes.DisableControls();
    const TBookmark atual = cdsAcoes.GetBookmark();
    for (cdsAcoes.First(); !cdsAcoes.Eof(); cdsAcoes.Next()) {
        cdsAcoes.Edit();
        defineMarcas(valor);
        cdsAcoes.Post();
    }
    if (cdsAcoes.BookmarkValid(atual))
        cdsAcoes.GotoBookmark(atual);
    cdsAcoes.EnableControls();
}

bool TdmPermissao::botaoAlterar()
{
    const QString codigo = usuarioSelecionado();
    if (codigo.isEmpty())
        return false;
    marcaTodas(TdmPermissao_::kN);

    TFDQuery q(Conexao());
    q.setSQL(QStringLiteral("SELECT OPCAO, INC, ALT, EXC, CAD FROM PERMISSAO WHERE CODIGO = :CODIGO AND MODULO='GAVRO'"));
    q.ParamByName(QStringLiteral("CODIGO")).setAsString(codigo);
    q.Open();
    if (q.IsEmpty()) {
        // A user never configured has every option, as the main window treats him.
        marcaTodas(TdmPermissao_::kS);
        cdsAcoes.First();
        return true;
    }
    cdsAcoes.DisableControls();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString opcao = q.FieldByName(QStringLiteral("OPCAO")).AsString();
        for (cdsAcoes.First(); !cdsAcoes.Eof(); cdsAcoes.Next()) {
            if (cdsAcoes.FieldByName(QStringLiteral("Action")).AsString() != opcao)
                continue;
            cdsAcoes.Edit();
            cdsAcoes.FieldByName(QStringLiteral("Permissao")).setAsString(q.FieldByName(QStringLiteral("CAD")).AsString());
            cdsAcoes.FieldByName(QStringLiteral("Incluir")).setAsString(q.FieldByName(QStringLiteral("INC")).AsString());
            cdsAcoes.FieldByName(QStringLiteral("Alterar")).setAsString(q.FieldByName(QStringLiteral("ALT")).AsString());
            cdsAcoes.FieldByName(QStringLiteral("Excluir")).setAsString(q.FieldByName(QStringLiteral("EXC")).AsString());
            cdsAcoes.Post();
        }
    }
    cdsAcoes.First();
    cdsAcoes.EnableControls();
    return true;
}

void TdmPermissao::cancela()
{
    marcaTodas(TdmPermissao_::kN);
    cdsAcoes.First();
}

void TdmPermissao::replicaAcao()
{
    const TBookmark atual = cdsAcoes.GetBookmark();
    const int codigo = cdsAcoes.FieldByName(QStringLiteral("Codigo")).AsInteger();
    const QString action = cdsAcoes.FieldByName(QStringLiteral("Action")).AsString();
    QString marcas[4];
    for (int i = 0; i < 4; ++i)
        marcas[i] = cdsAcoes.FieldByName(TdmPermissao_::kCampos[i]).AsString();
    cdsAcoes.DisableControls();
    for (cdsAcoes.First(); !cdsAcoes.Eof(); cdsAcoes.Next()) {
        if (cdsAcoes.FieldByName(QStringLiteral("Codigo")).AsInteger() == codigo
            || cdsAcoes.FieldByName(QStringLiteral("Action")).AsString() != action)
            continue;
        cdsAcoes.Edit();
        for (int i = 0; i < 4; ++i)
            cdsAcoes.FieldByName(TdmPermissao_::kCampos[i]).setAsString(marcas[i]);
        cdsAcoes.Post();
    }
    cdsAcoes.GotoBookmark(atual);
    cdsAcoes.EnableControls();
}

void TdmPermissao::clicaAcesso()
{
    if (!cdsAcoes.Active() || cdsAcoes.IsEmpty())
        return;
    const bool permitido = cdsAcoes.FieldByName(QStringLiteral("Permissao")).AsString() == TdmPermissao_::kS;
    cdsAcoes.Edit();
    defineMarcas(permitido ? TdmPermissao_::kN : TdmPermissao_::kS);
    cdsAcoes.Post();
    replicaAcao();
}

void TdmPermissao::clicaMarca(const QString& campo)
{
    if (!cdsAcoes.Active() || cdsAcoes.IsEmpty())
        return;
    if (campo != TdmPermissao_::kCampos[1] && campo != TdmPermissao_::kCampos[2] && campo != TdmPermissao_::kCampos[3])
        return;
    if (cdsAcoes.FieldByName(QStringLiteral("Permissao")).AsString() != TdmPermissao_::kS)
        return;
    TField& f = cdsAcoes.FieldByName(campo);
    cdsAcoes.Edit();
    f.setAsString(TdmPermissao_::oposto(f.AsString()));
    cdsAcoes.Post();
    replicaAcao();
}

void TdmPermissao::permissaoGeralAcesso(std::optional<QString> valor)
{
    if (!cdsAcoes.Active() || cdsAcoes.IsEmpty())
        return;
    DM->ShowCarregando(true, QStringLiteral("Aguarde..."));
    const QString novo = valor ? *valor : TdmPermissao_::oposto(cdsAcoes.FieldByName(QStringLiteral("Permissao")).AsString());
    marcaTodas(novo);
    DM->ShowCarregando(false, QString());
}

void TdmPermissao::marcaGeral(const QString& campo, std::optional<QString> valor)
{
    if (!cdsAcoes.Active() || cdsAcoes.IsEmpty())
        return;
    DM->ShowCarregando(true, QStringLiteral("Aguarde..."));
    const TBookmark atual = cdsAcoes.GetBookmark();
    cdsAcoes.DisableControls();
    std::optional<QString> novo = valor;
    for (cdsAcoes.First(); !cdsAcoes.Eof(); cdsAcoes.Next()) {
        if (cdsAcoes.FieldByName(QStringLiteral("Permissao")).AsString() != TdmPermissao_::kS)
            continue;
        if (!novo)
            novo = TdmPermissao_::oposto(cdsAcoes.FieldByName(campo).AsString());
        cdsAcoes.Edit();
        cdsAcoes.FieldByName(campo).setAsString(*novo);
        cdsAcoes.Post();
    }
    if (cdsAcoes.BookmarkValid(atual))
        cdsAcoes.GotoBookmark(atual);
    cdsAcoes.EnableControls();
    DM->ShowCarregando(false, QString());
}

void TdmPermissao::permissaoGeralIncluir(std::optional<QString> valor) { marcaGeral(TdmPermissao_::kCampos[1], std::move(valor)); }
void TdmPermissao::permissaoGeralAlterar(std::optional<QString> valor) { marcaGeral(TdmPermissao_::kCampos[2], std::move(valor)); }
void TdmPermissao::permissaoGeralExcluir(std::optional<QString> valor) { marcaGeral(TdmPermissao_::kCampos[3], std::move(valor)); }

bool TdmPermissao::botaoConfirmar()
{
    const QString codigo = usuarioSelecionado();
    if (codigo.isEmpty() || !cdsAcoes.Active())
        return false;
    TFDConnection& c = *Conexao();
    try {
        if (!c.InTransaction())
            c.StartTransaction();
        c.ExecSQL(QStringLiteral("DELETE FROM PERMISSAO WHERE CODIGO = :CODIGO AND MODULO = 'GAVRO'"), {Variant(codigo)});
        registra(QStringLiteral("DELETE FROM PERMISSAO WHERE CODIGO=") + TdmPermissao_::citado(codigo)
                 + QStringLiteral(" AND MODULO='GAVRO'"));

        const QString insere = QStringLiteral("INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, CAD, INC, ALT, EXC) "
                                              "VALUES (:CODIGO, :OPCAO, 'GAVRO', :CAD, :INC, :ALT, :EXC)");
        // Rows were all deleted above: an action on several buttons is written once.
        QSet<QString> gravadas;
        for (cdsAcoes.First(); !cdsAcoes.Eof(); cdsAcoes.Next()) {
            const QString action = cdsAcoes.FieldByName(QStringLiteral("Action")).AsString();
            const QString acesso = cdsAcoes.FieldByName(QStringLiteral("Permissao")).AsString();
            QString marcas[4];
            if (acesso == TdmPermissao_::kS) {
                for (int i = 0; i < 4; ++i)
                    marcas[i] = cdsAcoes.FieldByName(TdmPermissao_::kCampos[i]).AsString();
            } else if (acesso == TdmPermissao_::kN && cdsAcoes.FieldByName(QStringLiteral("Manutencao")).AsString() == TdmPermissao_::kS) {
                for (QString& m : marcas)
                    m = TdmPermissao_::kN;
            } else {
                continue;
            }
            if (gravadas.contains(action))
                continue;
            QString texto = QStringLiteral("INSERT INTO PERMISSAO(CODIGO,OPCAO,MODULO,CAD,INC,ALT,EXC)")
                            + (acesso == TdmPermissao_::kS ? QStringLiteral("  VALUES (") : QStringLiteral(" VALUES ("))
                            + TdmPermissao_::citado(codigo) + QLatin1Char(',') + TdmPermissao_::citado(action) + QStringLiteral(",'GAVRO'");
            for (const QString& m : marcas)
                texto += QLatin1Char(',') + TdmPermissao_::citado(m);
            texto += QLatin1Char(')');
            try {
                c.ExecSQL(insere, {Variant(codigo), Variant(action), Variant(marcas[0]), Variant(marcas[1]),
                                   Variant(marcas[2]), Variant(marcas[3])});
                registra(texto);
            } catch (const std::exception&) {
                throw TdmPermissao_::EGravacao(texto);
            }
            gravadas.insert(action);
        }
        c.Commit();
        cdsAcoes.First();
        return true;
    } catch (const TdmPermissao_::EGravacao& e) {
        if (c.InTransaction())
            c.Rollback();
        Mensagem_OK(QStringLiteral("Erro ao Gravar:") + e.Message(), mtWarning);
    } catch (const std::exception& e) {
        if (c.InTransaction())
            c.Rollback();
        Mensagem_OK(QStringLiteral("Erro: ") + TdmPermissao_::textoDe(e), mtWarning);
    }
    cdsAcoes.First();
    return false;
}
