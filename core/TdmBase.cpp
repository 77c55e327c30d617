/*
 * Binds a module's datasets and logger to one connection and saves client datasets through it. The
 * constructor prepares the auxiliary queries, makes the logger, then takes the connection of DM if
 * there is one. registra() fills a list that setConexao() walks again at each change and that
 * _Salvar() searches by name. The connection and the registered datasets are held as plain
 * pointers, so they must outlive their use here.
 */
#include "core/TdmBase.h"

#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/text/Format.h"

TdmBase::TdmBase()
{
    const std::pair<TFDQuery*, const char*> aux[] = {
        {&sqlAux, "sqlAux"}, {&sqlValida, "sqlValida"}, {&sqlBusca, "sqlBusca"},
        {&sqlAtualiza, "sqlAtualiza"}, {&sqlPGE, "sqlPGE"}};
    // The lambda keeps `q` by value, since the loop variable is gone by the time a query opens,
    // and reads m_conexao at that moment, not now.
    for (const auto& [q, nome] : aux) {
        q->setName(QString::fromLatin1(nome));
        q->setCachedUpdates(true);
        // A descendant may have pointed it elsewhere in between.
        q->BeforeOpen = [this, q](TDataSet&) { q->setConnection(m_conexao); };
    }
    // The logger must exist before setConexao(), which is where it receives the connection.
    criaLog();
    if (DM)
        setConexao(&DM->Conexao);
}

namespace TdmBase_ {

struct TFabricas {
    TdmBase::TFabricaLog cria;
    TdmBase::TConectaLog conecta;
};

TFabricas& fabricasLog()
{
    // Built on the first call, so a factory can be registered even during static initialization.
    static TFabricas f;
    return f;
}

} // namespace TdmBase_

void TdmBase::DefineFabricaLog(TFabricaLog cria, TConectaLog conecta)
{
    // `cria` serves modules constructed afterwards; `conecta` is looked up at each setConexao().
    TdmBase_::fabricasLog() = {std::move(cria), std::move(conecta)};
}

TdmBase::~TdmBase() = default;

void TdmBase::criaLog()
{
    if (TdmBase_::fabricasLog().cria)
        m_log = TdmBase_::fabricasLog().cria();
    _Log = m_log.get();
}

void TdmBase::setConexao(TFDConnection* c)
{
    // Stored first because the helpers below read the member, not `c`.
    m_conexao = c;
    if (_Log && TdmBase_::fabricasLog().conecta)
        TdmBase_::fabricasLog().conecta(*_Log, c);
    // sqlPGE is not in this list; its BeforeOpen handler gives it the connection when it opens.
    apontaAux(sqlAux);
    apontaAux(sqlValida);
    apontaAux(sqlBusca);
    apontaAux(sqlAtualiza);
    for (const Registro& r : m_registros)
        aponta(r);
}

void TdmBase::apontaAux(TFDQuery& q) const { q.setConnection(m_conexao); }

void TdmBase::aponta(const Registro& r) const
{
    const QString nome = r.cds->Name().toUpper();
    if (r.query) {
        r.query->setConnection(m_conexao);
        if (DM && (nome == QLatin1String("SQLLOGO") || nome == QLatin1String("QRLOGO")))
            r.query->setSQL(DM->sqlLogo.SQL());
    } else if (DM && nome == QLatin1String("CDSLOGO")) {
        r.cds->setCommandText(DM->sqlLogo.SQL());
    }
}

void TdmBase::registra(TFDQuery& query, const QString& nome)
{
    query.setName(nome);
    // A query fills both pointers; a null `query` marks a plain client dataset, which is what
    // clientDataSet() looks for.
    m_registros.push_back({&query, &query});
    aponta(m_registros.back());
}

void TdmBase::registra(TClientDataSet& cds, const QString& nome)
{
    // The name goes in before aponta(), which picks the logo datasets by it.
    cds.setName(nome);
    m_registros.push_back({nullptr, &cds});
    aponta(m_registros.back());
}

TClientDataSet* TdmBase::clientDataSet(const QString& nome) const
{
    for (const Registro& r : m_registros)
        if (!r.query && r.cds->Name().compare(nome, Qt::CaseInsensitive) == 0)
            return r.cds;
    return nullptr;
}

void TdmBase::LimparMsgs()
{
    MsgSucesso.clear();
    MsgErro.clear();
    MsgPergunta.clear();
    ComponenteFocus.clear();
    ComponenteClick.clear();
    TabFocus.clear();
    TabFocus2.clear();
}

void TdmBase::Tratar_Erro_Base(const QString& vErro)
{
    if (vErro.trimmed().isEmpty())
        return;
    // Translated before the duplicate test, so a second abort finds the Portuguese text already
    // there and is dropped.
    const QString texto = vErro == QLatin1String("Operation aborted") ? QStringLiteral("Operação Cancelada") : vErro;
    if (MsgErro.contains(texto))
        return;
    if (MsgErro.trimmed().isEmpty())
        MsgErro = texto;
    else
        MsgErro += QStringLiteral("\r\r") + texto;
}

QString TdmBase::Kwim_Empresa() const { return DM ? DM->getKWIM_Empresa() : QString(); }
QString TdmBase::Kwim_Usuario() const { return DM ? DM->getKWIM_Usuario() : QString(); }
QString TdmBase::Kwim_Pk_Senha() const { return DM ? DM->getKWIM_Pk_Senha() : QString(); }
QString TdmBase::Kwim_Codigo() const { return DM ? DM->getKWIM_Codigo() : QString(); }
QString TdmBase::Kwim_Login() const { return DM ? DM->getKWIM_Login() : QString(); }

QString TdmBase::FormataComMascara(const QString& vMascara, const Variant& vValor) const
{
    // A mask of "0.00" becomes "#,0.00;-#,0.00": one section for positive values and zero, one for
    // negatives.
    const QString mascara = QStringLiteral("#,") + vMascara + QStringLiteral(";-#,") + vMascara;
    const bool vazio = vValor.isNull()
        || (vValor.type() == Variant::Type::String && vValor.stringValue().trimmed().isEmpty());
    return Regional::FormatFloat(mascara, vazio ? Variant(qint64(0)) : vValor);
}

Variant TdmBase::Gerar_PGE(const QString& vTabela)
{
    try {
        sqlPGE.Close();
        sqlPGE.setSQL(QStringLiteral("SELECT ID FROM GEN_PK(:TABELA, 1)"));
        sqlPGE.ParamByName(QStringLiteral("TABELA")).setAsString(vTabela.trimmed().toUpper());
        sqlPGE.Open();
        // Read before Close(), which discards the row. No row gives a null Variant, distinct from
        // the -1 of an exception.
        Variant id = sqlPGE.IsEmpty() ? Variant() : sqlPGE.Fields()[0].Value();
        sqlPGE.Close();
        return id;
    } catch (...) {
        try {
            sqlPGE.Close();
        } catch (...) {
        }
        return Variant(qint64(-1));
    }
}

bool TdmBase::_Salvar(const QStringList& ClientDataSets, const std::vector<DataPacket>& Dados, DataPacket& Retorno)
{
    Retorno = DataPacket();
    std::vector<TClientDataSet*> cds;
    for (const QString& nome : ClientDataSets) {
        TClientDataSet* c = clientDataSet(nome);
        if (!c)
            return false;
        cds.push_back(c);
    }
    // Packets pair with names by position, so the counts must match; nothing has been loaded yet.
    if (cds.empty() || Dados.size() != cds.size() || !m_conexao)
        return false;

    auto fechaTodos = [&cds] {
        for (TClientDataSet* c : cds) {
            try {
                c->Close();
            } catch (...) {
            }
        }
    };
    bool iniciou = false;
    auto desfaz = [&] {
        // A failure while loading comes before StartTransaction(), when there is nothing to roll
        // back.
        if (iniciou) {
            try {
                m_conexao->Rollback();
            } catch (...) {
            }
        }
        fechaTodos();
    };

    try {
        for (size_t i = 0; i < cds.size(); ++i)
            cds[i]->LoadFromPacket(Dados[i]);
        m_conexao->StartTransaction();
        iniciou = true;
        int erros = 0;
        // Updates are applied in the order of the names given; datasets without changes are
        // skipped.
        for (TClientDataSet* c : cds)
            if (c->ChangeCount() > 0)
                erros += c->ApplyUpdates(0);
        if (erros > 0) {
            desfaz();
            return false;
        }
        m_conexao->Commit();
        // Cleared so that an exception from SaveToPacket() does not roll back a finished
        // transaction.
        iniciou = false;
        // Taken while the dataset is still open; fechaTodos() closes it next.
        Retorno = cds.front()->SaveToPacket();
    } catch (...) {
        desfaz();
        Retorno = DataPacket();
        return false;
    }
    fechaTodos();
    return true;
}
