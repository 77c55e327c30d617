#include "annexes/engine/ConsultaPeriodo.h"

#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"

namespace ConsultaPeriodo_ {

TGravadorConsultas& gravador()
{
    static TGravadorConsultas g;
    return g;
}

} // namespace ConsultaPeriodo_

void defineGravadorConsultas(TGravadorConsultas gravador)
{
    ConsultaPeriodo_::gravador() = std::move(gravador);
}

void gravaConsulta(const QString& sql, const std::vector<std::pair<QString, Variant>>& valores)
{
    if (ConsultaPeriodo_::gravador())
        ConsultaPeriodo_::gravador()(sql, valores);
}

void abreConsultaPeriodo(TFDQuery& q, TFDConnection* conexao, const QString& sql, const QDate& inicio,
                         const QDate& fim, const std::vector<std::pair<QString, Variant>>& extras)
{
    q.Close();
    q.setConnection(conexao);
    q.setSQL(sql);
    // The period always goes as dates, never inside the text.
    if (q.Params().FindParam(QStringLiteral("INICIO")))
        q.ParamByName(QStringLiteral("INICIO")).setValue(Variant(inicio));
    if (q.Params().FindParam(QStringLiteral("FIM")))
        q.ParamByName(QStringLiteral("FIM")).setValue(Variant(fim));
    for (const auto& [nome, v] : extras)
        q.ParamByName(nome).setValue(v);
    if (ConsultaPeriodo_::gravador()) {
        std::vector<std::pair<QString, Variant>> valores = extras;
        if (q.Params().FindParam(QStringLiteral("INICIO")))
            valores.emplace_back(QStringLiteral("INICIO"), Variant(inicio));
        if (q.Params().FindParam(QStringLiteral("FIM")))
            valores.emplace_back(QStringLiteral("FIM"), Variant(fim));
        ConsultaPeriodo_::gravador()(sql, valores);
    }
    TFDConnection* c = q.Connection();
    if (c && !c->Connected())
        c->Open();
    q.Open();
}
