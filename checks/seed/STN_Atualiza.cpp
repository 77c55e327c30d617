// The seed of the national source table FONTE_STN.
#include "checks/TVerificacoesCadastro.h"
#include "checks/seed/STN_ListaSemente.h"
#include "checks/seed/STN_Listas.h"

#include "platform/base/Exception.h"

#include <QScopeGuard>

namespace STN_Atualiza_ {

bool temLinhas(TFDQuery& q, const QString& sql, const std::vector<Variant>& valores = {})
{
    q.Close();
    q.setSQL(sql);
    for (size_t i = 0; i < valores.size() && i < size_t(q.Params().Count()); ++i)
        q.Params()[int(i)].setValue(valores[i]);
    q.Open();
    const bool tem = !q.IsEmpty();
    q.Close();
    return tem;
}

bool temCodigo(TFDQuery& q, const QString& codigo)
{
    return temLinhas(q, QStringLiteral("SELECT FONTE_STN FROM FONTE_STN WHERE FONTE_STN = :FONTE_STN"), {Variant(codigo)});
}

// Whether the block of the year runs on what the table holds now.
bool roda(TFDQuery& q, const FonteSTNListas::TBloco& b)
{
    if (b.curtos && temLinhas(q, FonteSTNListas::SqlCurtos()))
        return true;
    return temCodigo(q, b.sonda) == b.rodaSeSondaExiste;
}

} // namespace STN_Atualiza_

void TVerificacoesCadastro::ATUALIZA_FONTE_STN()
{
    using namespace FonteSTNListas;
    const auto fim = qScopeGuard([this] {
        try {
            QrxGrava.Close();
            QrxGrava.setIndexFieldNames(QString());
            FechaConexoes();
        } catch (...) {
            // Closing only: an error of the run is already on its way.
        }
    });
    VErros.clear();
    QAUX.Close();
    const int ano = Contexto().Exercicio();
    const TBloco* bloco = Bloco(ano);
    if (!bloco || !STN_Atualiza_::roda(QrxGrava, *bloco))
        return;
    const std::vector<TFonte> lista = Lista(ano);

    QStringList semNome, semTexto;
    // Updates the code's row, whatever its client base, or appends it;
    // a failure is kept and the next row follows.
    auto grava = [&](const TFonte& f) {
        try {
            if (QrxGrava.Locate(QStringLiteral("FONTE_STN"), Variant(f.codigo))) {
                QrxGrava.Edit();
            } else {
                if (!f.nome) {
                    semNome << f.codigo;
                    return;
                }
                QrxGrava.Append();
                QrxGrava.FieldByName(QStringLiteral("PK_FONTE_STN"))
                    .setValue(ListaSemente::NovaChave(Conexao, QStringLiteral("FONTE_STN")));
            }
            QrxGrava.FieldByName(QStringLiteral("DB")).setAsInteger(FDB);
            QrxGrava.FieldByName(QStringLiteral("FONTE_STN")).setAsString(f.codigo);
            if (f.nome)
                QrxGrava.FieldByName(QStringLiteral("NOME")).setAsString(*f.nome);
            if (f.funcao && !f.funcao->trimmed().isEmpty())
                QrxGrava.FieldByName(QStringLiteral("FUNCAO")).setAsString(*f.funcao);
            QrxGrava.Post();
            if (!f.nome || !f.funcao)
                semTexto << f.codigo;
        } catch (const std::exception& e) {
            VErros = QStringLiteral("Erro :") + ListaSemente::Mensagem(e);
            if (QrxGrava.State() == TDataSetState::dsEdit || QrxGrava.State() == TDataSetState::dsInsert)
                QrxGrava.Cancel();
        }
    };

    // The cleaning and the list in one transaction: a table is never left
    // cleaned or renumbered without the year's list.
    Conexao.StartTransaction();
    try {
        if (bloco->curtos && STN_Atualiza_::temLinhas(QrxGrava, SqlCurtos()))
            Conexao.ExecSQL(SqlRenumera());
        switch (bloco->limpeza) {
        case TLimpeza::Codigo1941:
            Conexao.ExecSQL(QStringLiteral("DELETE FROM FONTE_STN WHERE FONTE_STN = '1.941.0000'")
                            + FiltroDB(QString(), QStringLiteral("AND")));
            break;
        case TLimpeza::NaoUsadas2023:
            Conexao.ExecSQL(SqlExcluiNaoUsadas(bloco->limpeza) + FiltroDB(QStringLiteral("A"), QStringLiteral("AND")));
            break;
        case TLimpeza::NaoUsadas2024:
            // A database without one of the tables still gets its list.
            try {
                Conexao.ExecSQL(SqlExcluiNaoUsadas(bloco->limpeza) + FiltroDB(QStringLiteral("A"), QStringLiteral("AND")));
            } catch (const std::exception&) {
            }
            break;
        case TLimpeza::Nenhuma:
            break;
        }
        QrxGrava.Close();
        QrxGrava.setSQL(QStringLiteral("SELECT * FROM FONTE_STN"));
        QrxGrava.Open();
        QrxGrava.setIndexFieldNames(QStringLiteral("FONTE_STN"));
        for (const TFonte& f : lista)
            grava(f);
        if (QrxGrava.ChangeCount() > 0 && QrxGrava.ApplyUpdates(-1) > 0)
            throw EDatabaseError(QStringLiteral("FONTE_STN - ApplyUpdates: Erro: ") + ListaSemente::PrimeiroErro(QrxGrava));
        Conexao.Commit();
        QrxGrava.CommitUpdates();
    } catch (...) {
        try {
            Conexao.Rollback();
            QrxGrava.CancelUpdates();
        } catch (...) {
        }
        throw;
    }

    ListaSemente::RelataFaltas(
        Conexao, VErros,
        {ListaSemente::Relacao(QStringLiteral("Fontes STN de %1 não incluídas por falta de nome na lista: %2").arg(ano),
                               semNome),
         ListaSemente::Relacao(
             QStringLiteral("Fontes STN de %1 gravadas sem o nome ou a descrição, que a lista não traz: %2").arg(ano),
             semTexto)},
        QStringLiteral("FONTE_STN"), FDB);
}
