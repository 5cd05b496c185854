#include "manifests/LinhasAlteradas.h"

#include <initializer_list>
#include <utility>

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Dialogs.h"

namespace {

// The row is there, locked until the transaction ends (on the embedded engine the transaction
// already holds the database's write lock).
bool Trava(const char* sql, std::initializer_list<std::pair<const char*, std::int64_t>> binds) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  for (const auto& [nome, valor] : binds) q.ParamByName(nome)->SetAsInteger(valor);
  q.Open();
  return !q.IsEmpty();
}

}  // namespace

std::string NumeroPedido(std::int64_t pedido) {
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT NUMERO_PEDIDO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P");
  q.ParamByName("P")->SetAsInteger(pedido);
  q.Open();
  return q.IsEmpty() || q.Fields()[0]->IsNull() ? "" : q.Fields()[0]->AsString();
}

std::string SituacaoAtualPedido(std::int64_t pedido) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT SEQUENCIAL_ROMANEIO, NVL(SITUACAO, 'A') SITUACAO, NVL(FECHADO, 0) FECHADO"
      "  FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P");
  q.ParamByName("P")->SetAsInteger(pedido);
  q.Open();
  if (q.IsEmpty()) return "não existe mais";
  const std::string situacao = q.FieldByName("SITUACAO")->AsString();
  data::TField* romaneio = q.FieldByName("SEQUENCIAL_ROMANEIO");
  const std::string onde = romaneio->IsNull() ? "" : " no romaneio " + romaneio->AsString();
  if (situacao == "C") return "foi cancelado";
  if (situacao == "F")
    return romaneio->IsNull() ? "já está faturado" : "está" + onde + ", já faturado";
  if (!romaneio->IsNull()) return "está" + onde;
  if (situacao == "R" || situacao == "E" || q.FieldByName("FECHADO")->AsInteger() != 1)
    return "não está mais liberado para montagem de carga";
  return "não está em nenhum romaneio";
}

void TPedidosAlterados::Acrescenta(std::int64_t pedido, const std::string& numero,
                                   const std::string& situacao) {
  linhas_.push_back("Pedido " + numero + ": " +
                    (situacao.empty() ? SituacaoAtualPedido(pedido) : situacao) + ".");
}

std::string TPedidosAlterados::Mensagem() const {
  if (linhas_.empty()) return "";
  std::string texto =
      linhas_.size() == 1
          ? "Atenção! Este pedido foi alterado por outro usuário depois que a lista foi lida e "
            "ficou como ele o deixou:"
          : "Atenção! Estes pedidos foram alterados por outro usuário depois que a lista foi lida "
            "e ficaram como ele os deixou:";
  for (const std::string& l : linhas_) texto += "\r" + l;
  return texto + "\r\rA lista foi atualizada; confira-a antes de repetir a operação.";
}

void TPedidosAlterados::Mostra() const {
  if (!linhas_.empty()) vcl::MessageDlg(Mensagem(), vcl::mtWarning, {vcl::mbOK});
}

bool TravaRomaneioAtivo(std::int64_t romaneio) {
  return Trava(
      "SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO"
      " WHERE SEQUENCIAL_ROMANEIO = :R AND NVL(SITUACAO, 'A') <> 'C' FOR UPDATE",
      {{"R", romaneio}});
}

bool TravaPedidoNoRomaneio(std::int64_t pedido, std::int64_t romaneio, std::int64_t posicao) {
  if (posicao < 0)
    return Trava(
        "SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO"
        " WHERE SEQUENCIAL_PEDIDO = :P AND NVL(SEQUENCIAL_ROMANEIO, 0) = :R"
        "   AND NVL(SITUACAO, 'A') <> 'C' FOR UPDATE",
        {{"P", pedido}, {"R", romaneio}});
  return Trava(
      "SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO"
      " WHERE SEQUENCIAL_PEDIDO = :P AND NVL(SEQUENCIAL_ROMANEIO, 0) = :R"
      "   AND NVL(SITUACAO, 'A') <> 'C' AND NVL(ORDEM_CARREGAMENTO, 0) = :O FOR UPDATE",
      {{"P", pedido}, {"R", romaneio}, {"O", posicao}});
}

std::string SituacaoAtualRomaneio(std::int64_t romaneio) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NVL(R.SITUACAO, 'A') SITUACAO,"
      "       (SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO P"
      "         WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND P.SITUACAO = 'F') FATURADOS"
      "  FROM ZELTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :R");
  q.ParamByName("R")->SetAsInteger(romaneio);
  q.Open();
  if (q.IsEmpty()) return "não existe mais";
  if (q.FieldByName("SITUACAO")->AsString() == "C") return "foi cancelado";
  if (q.FieldByName("FATURADOS")->AsInteger() > 0) return "foi faturado";
  return "foi alterado";
}

void RecusaRomaneioAlterado(std::int64_t romaneio) {
  const std::string situacao = SituacaoAtualRomaneio(romaneio);
  const std::string numero = "O romaneio " + std::to_string(romaneio);
  RecusaLinhaAlterada(situacao == "não existe mais" ? numero + " foi excluído"
                                                    : numero + " " + situacao);
}
