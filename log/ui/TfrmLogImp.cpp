#include "log/ui/TfrmLogImp.h"

#include "core/TDM.h"
#include "platform/dataset/TDataSetModel.h"
#include "platform/text/Regional.h"
#include "platform/ui/IDialogService.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace TfrmLogImp_ {

const char* const kMascaraData = "99/99/9999;_";

QLineEdit* editData(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setInputMask(QString::fromLatin1(kMascaraData));
    e->setFixedWidth(90);
    return e;
}

// A date edit counts as filled once anything was typed in it.
bool preenchida(const QLineEdit* e)
{
    QString t = e->text();
    t.remove(QLatin1Char('/'));
    return !t.trimmed().isEmpty();
}

} // namespace TfrmLogImp_

TfrmLogImp::TfrmLogImp(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Log de impressão de documentos"));
    // Fixed border, no border icons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    qrLog.setName(QStringLiteral("qrLog"));

    auto* topo = new QHBoxLayout;
    auto* campos = new QVBoxLayout;
    campos->addWidget(new QLabel(QStringLiteral("Descrição"), this));
    edtDescricao = new QLineEdit(this);
    campos->addWidget(edtDescricao);
    campos->addWidget(new QLabel(QStringLiteral("Usuário"), this));
    edtUsuario = new QLineEdit(this);
    campos->addWidget(edtUsuario);
    topo->addLayout(campos, 1);
    auto* periodo = new QGroupBox(QStringLiteral(" Período "), this);
    auto* pl = new QHBoxLayout(periodo);
    pl->addWidget(new QLabel(QStringLiteral("De"), periodo));
    edtDe = TfrmLogImp_::editData(periodo);
    pl->addWidget(edtDe);
    pl->addWidget(new QLabel(QStringLiteral("até"), periodo));
    edtAte = TfrmLogImp_::editData(periodo);
    pl->addWidget(edtAte);
    topo->addWidget(periodo);
    btnLocalizar = new QPushButton(QStringLiteral("&Localizar"), this);
    topo->addWidget(btnLocalizar, 0, Qt::AlignBottom);

    grid = new QTableView(this);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    m_model = new TDataSetModel(&qrLog, this);
    grid->setModel(m_model);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    btnSair = new QPushButton(QStringLiteral("Sair (Esc)"), this);
    rodape->addWidget(btnSair);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(grid, 1);
    layout->addLayout(rodape);
    resize(760, 480);
    setFixedSize(size());

    connect(btnLocalizar, &QPushButton::clicked, this, &TfrmLogImp::Localizar);
    // Esc closes a dialog as its cancel button would.
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmLogImp::~TfrmLogImp() = default;

int TfrmLogImp::exec()
{
    if (!FormShow()) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

bool TfrmLogImp::FormShow()
{
    if (!DM || DM->RETORNA_PARAMETRO(QStringLiteral("CONTAS"), QStringLiteral("UTILIZA_LOG_IMP")) != QLatin1String("S")) {
        DialogService().MessageDlg(QStringLiteral("O log de impressão esta desativado nas Configurações Gerais!"),
                                   mtCustom, {mbOK});
        return false;
    }
    montaBase();
    abre(SQL + Ordem, m_base);
    return true;
}

void TfrmLogImp::montaBase()
{
    SQL = QStringLiteral("SELECT * FROM LOGIMPRESSAO WHERE SISTEMA = :SISTEMA");
    m_base = {{QStringLiteral("SISTEMA"), Variant(QStringLiteral("KWIM8"))}};
    if (!_Origem.trimmed().isEmpty()) {
        SQL += QStringLiteral(" AND ORIGEM = :ORIGEM");
        m_base.emplace_back(QStringLiteral("ORIGEM"), Variant(_Origem.trimmed()));
    }
    Ordem = QStringLiteral(" ORDER BY data DESC");
}

void TfrmLogImp::Localizar()
{
    if (SQL.isEmpty())
        montaBase();
    QString sql = SQL;
    auto valores = m_base;
    auto contem = [&](const QLineEdit* e, const char* coluna) {
        const QString t = e->text().trimmed();
        if (t.isEmpty())
            return;
        const QString nome = QString::fromLatin1(coluna);
        sql += QStringLiteral(" AND %1 LIKE :%1").arg(nome);
        valores.emplace_back(nome, Variant(QLatin1Char('%') + t + QLatin1Char('%')));
    };
    contem(edtDescricao, "DESCRICAO");
    contem(edtUsuario, "USUARIO");
    if (TfrmLogImp_::preenchida(edtDe) && TfrmLogImp_::preenchida(edtAte)) {
        sql += QStringLiteral(" AND DATA BETWEEN :DE AND :ATE");
        valores.emplace_back(QStringLiteral("DE"), Variant(Regional::StrToDate(edtDe->text())));
        valores.emplace_back(QStringLiteral("ATE"), Variant(Regional::StrToDate(edtAte->text())));
    } else if (TfrmLogImp_::preenchida(edtDe)) {
        sql += QStringLiteral(" AND DATA = :DE");
        valores.emplace_back(QStringLiteral("DE"), Variant(Regional::StrToDate(edtDe->text())));
    }
    abre(sql + Ordem, valores);
}

void TfrmLogImp::abre(const QString& sql, const std::vector<std::pair<QString, Variant>>& valores)
{
    qrLog.Close();
    qrLog.setConnection(DM ? &DM->Conexao : nullptr);
    qrLog.setSQL(sql);
    for (const auto& [nome, valor] : valores)
        qrLog.ParamByName(nome).setValue(valor);
    qrLog.Open();
    const std::pair<const char*, const char*> colunas[] = {{"USUARIO", "Usuário"},
                                                           {"DESCRICAO", "Descrição"},
                                                           {"PROTOCOLO", "Protocolo"},
                                                           {"DATA", "Data"},
                                                           {"IDCERT", "Certificado Digital"}};
    for (const auto& f : qrLog.Fields())
        f->setVisible(false);
    int i = 0;
    for (const auto& [campo, titulo] : colunas) {
        if (TField* f = qrLog.FindField(QString::fromLatin1(campo))) {
            f->setDisplayLabel(QString::fromUtf8(titulo));
            f->setVisible(true);
            f->setIndex(i++);
        }
    }
}
