#include "finance/receivables/ConfereRecebimento.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

void ConfereTituloAberto(data::TDatabase& db, const rtl::Variant& titulo, double bruto) {
  data::TQuery t(&db);
  t.SetSQLText(
      "SELECT NUMERO_TITULO, DATA_BAIXA, NVL(VALOR, 0) - NVL(VALOR_RECEBIDO, 0) ABERTO"
      " FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T FOR UPDATE");
  t.ParamByName("T")->SetValue(titulo);
  t.Open();
  const std::string numero =
      t.Eof() ? titulo.AsString() : t.FieldByName("NUMERO_TITULO")->AsString();
  if (t.Eof() || !t.FieldByName("DATA_BAIXA")->IsNull())
    throw rtl::Exception("O título " + numero + " já foi liquidado por outro recebimento." +
                         " Nada foi gravado.");
  const double aberto = t.FieldByName("ABERTO")->AsFloat();
  if (bruto > aberto + 0.005)
    throw rtl::Exception("O valor bruto do título " + numero + " é maior que o valor em aberto (" +
                         rtl::FormatFloat("#,##0.00", aberto) + "). Nada foi gravado.");
}
