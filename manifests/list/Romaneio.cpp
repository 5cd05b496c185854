#include "manifests/list/Romaneio.h"

#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "manifests/list/ConsultasRomaneio.h"
#include "manifests/LinhasAlteradas.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Dialogs.h"

namespace {

std::int64_t Conta(const char* sql, std::int64_t romaneio) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
  q.Open();
  return q.Fields()[0]->AsInteger();
}

}  // namespace

void MontaConsultaRomaneios(data::TQuery& q) {
  q.SetSQLText(kSqlRomaneios);
  data::TField* nota = q.AddField("SEQUENCIAL_NOTASAIDA", data::ftInteger, 0, data::fkCalculated);
  data::TField* impressa = q.AddField("ALTERA_TRANSBORDO", data::ftInteger, 0, data::fkCalculated);
  data::TField* faturado =
      q.AddField("SEQUENCIAL_NOTA_SAIDA", data::ftInteger, 0, data::fkCalculated);
  data::TField* notas = nullptr;
  data::TField* reentrega = nullptr;
  q.OnCalcFields = [nota, impressa, faturado, notas, reentrega](data::TDataSet& ds) mutable {
    if (!notas) {
      notas = ds.FieldByName("NOTAS_DO_GRUPO");
      reentrega = ds.FieldByName("SEQUENCIAL_NOTA_REENTREGA");
    }
    const std::int64_t grupo = notas->AsInteger();
    nota->SetAsInteger(grupo > 0 ? 1 : 0);
    impressa->SetAsInteger(grupo == 2 ? 1 : 0);
    const std::int64_t refeita = reentrega->AsInteger();
    faturado->SetAsInteger(refeita > 0 ? refeita : (grupo > 0 ? 1 : 0));
  };
}

TCoresLinhaRomaneio CoresLinhaRomaneio(bool faturado, bool liberado, bool cancelado,
                                       bool selecionada) {
  TCoresLinhaRomaneio c{kCorRomaneioEmMontagem, vcl::clWindow};
  if (faturado)
    c.Texto = kCorRomaneioFaturado;
  else if (liberado)
    c.Texto = kCorRomaneioLiberado;
  if (selecionada) c = {vcl::clWhite, kCorFundoSelecionado};
  if (cancelado) c.Texto = kCorRomaneioCancelado;
  return c;
}

bool PermiteCancelarRomaneio(std::int64_t empresa) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT COUNT(*) FROM ZELTA_VEN.PERMISSAO_CANCELAR_ROMANEIO\n"
      " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND USUARIO = :USUARIO");
  q.ParamByName("CODIGO_EMPRESA")->SetAsInteger(empresa);
  q.ParamByName("USUARIO")->SetAsString(UsuarioAtual());
  q.Open();
  return q.Fields()[0]->AsInteger() > 0;
}

std::int64_t PedidosDoRomaneio(std::int64_t romaneio) {
  return Conta(
      "SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO",
      romaneio);
}

std::int64_t CertificadosDoRomaneio(std::int64_t romaneio) {
  return Conta(
      "SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO_CERTIFICADO"
      " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO",
      romaneio);
}

bool CancelaRomaneio(std::int64_t motivo, std::int64_t romaneio) {
  bool cancelou = false;
  EmTransacao([&] {
    // An order another clerk is putting on it waits for the cancellation, or is seen by it.
    if (!TravaRomaneioAtivo(romaneio)) return;
    data::TQuery q(&Database1());
    q.SetSQLText(kSqlCancelaRomaneio);
    q.ParamByName("USUARIO")->SetAsString(UsuarioAtual());
    q.ParamByName("DATA")->SetAsDateTime(DataServidor());
    q.ParamByName("MOTIVO")->SetAsInteger(motivo);
    q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
    q.ExecSQL();
    cancelou = q.RowsAffected() == 1;
  });
  return cancelou;
}

void ExigePlanejamentoSemPendencias() {
  if (!Database1().InTransaction()) return;
  vcl::MessageDlg(
      "Existe outra operação em andamento nesta sessão. Conclua-a antes de alterar o "
      "planejamento dos romaneios.",
      vcl::mtWarning, {vcl::mbOK});
  rtl::Abort();
}

std::string ObservacaoRomaneioSetor(const std::string& codigo, const std::string& descricao) {
  return codigo + " - " + descricao;
}

void CriaRomaneioSetor(std::int64_t empresa, const std::string& observacao, std::int64_t idSetor) {
  data::TQuery q(&Database1());
  q.SetSQLText(kSqlCriaRomaneioSetor);
  q.ParamByName("CODIGO_EMPRESA")->SetAsInteger(empresa);
  q.ParamByName("DATA_SAIDA")->SetAsDate(rtl::DateOf(DataServidor()));
  q.ParamByName("USUARIO")->SetAsString(UsuarioAtual());
  data::TParam* setor = q.ParamByName("ID_SETOR_ENTREGA");
  setor->SetDataType(data::ftInteger);
  if (idSetor != 0) setor->SetAsInteger(idSetor);
  q.ParamByName("OBSERVACOES")->SetAsString(observacao);
  q.ExecSQL();
}

std::int64_t MaiorOrdemCarregamento(std::int64_t romaneio) {
  return Conta(
      "SELECT NVL(MAX(ORDEM_CARREGAMENTO), 0) FROM ZELTA_VEN.PEDIDO"
      " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO",
      romaneio);
}

namespace {

// Locks the manifest of the day planning: active, none of its orders billed.
bool TravaRomaneioPlanejado(std::int64_t romaneio) {
  data::TQuery q(&Database1());
  q.SetSQLText(kSqlTravaRomaneioPlanejado);
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
  q.Open();
  return !q.IsEmpty();
}

}  // namespace

void IncluiPedidosRomaneio(std::int64_t romaneio, const std::vector<TPedidoLista>& pedidos) {
  TPedidosAlterados alterados;
  bool romaneioAlterado = false;
  EmTransacao([&] {
    if (!TravaRomaneioPlanejado(romaneio)) {
      romaneioAlterado = true;
      return;
    }
    // After every order the manifest holds, whatever window they belong to.
    std::int64_t ordem = MaiorOrdemCarregamento(romaneio);
    data::TQuery q(&Database1());
    q.SetSQLText(kSqlIncluiPedidoRomaneio);
    const std::string usuario = UsuarioAtual();
    const rtl::TDateTime agora = DataServidor();
    for (const TPedidoLista& p : pedidos) {
      q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
      q.ParamByName("USUARIO")->SetAsString(usuario);
      q.ParamByName("ORDEM_CARREGAMENTO")->SetAsInteger(ordem + 1);
      q.ParamByName("DATA")->SetAsDateTime(agora);
      q.ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(p.pedido);
      q.ExecSQL();
      if (q.RowsAffected() == 1)
        ++ordem;
      else
        alterados.Acrescenta(p.pedido, p.numero);
    }
  });
  if (romaneioAlterado) RecusaRomaneioAlterado(romaneio);
  alterados.Mostra();
}

void RetiraPedidosRomaneio(std::int64_t romaneio, const std::vector<TPedidoLista>& pedidos) {
  TPedidosAlterados alterados;
  EmTransacao([&] {
    data::TQuery q(&Database1());
    q.SetSQLText(kSqlRetiraPedidoRomaneio);
    for (const TPedidoLista& p : pedidos) {
      q.ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(p.pedido);
      q.ParamByName("ROMANEIO_ESPERADO")->SetAsInteger(romaneio);
      q.ExecSQL();
      if (q.RowsAffected() != 1) alterados.Acrescenta(p.pedido, p.numero);
    }
  });
  alterados.Mostra();
}

void MoveOrdemCarregamento(std::int64_t romaneio, const TPedidoLista& pedido, bool adianta) {
  bool romaneioAlterado = false;
  TPedidosAlterados alterados;
  EmTransacao([&] {
    // The manifest's lock keeps two clerks from reordering it at once.
    if (!TravaRomaneioAtivo(romaneio)) {
      romaneioAlterado = true;
      return;
    }
    if (!TravaPedidoNoRomaneio(pedido.pedido, romaneio, pedido.posicao)) {
      // Still on the manifest: another clerk changed its place.
      alterados.Acrescenta(pedido.pedido, pedido.numero,
                           TravaPedidoNoRomaneio(pedido.pedido, romaneio)
                               ? "mudou de posição na ordem de carregamento"
                               : "");
      return;
    }
    data::TQuery q(&Database1());
    q.SetSQLText(adianta ? kBlocoAdiantaOrdemCarregamento : kBlocoRetardaOrdemCarregamento);
    q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
    q.ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(pedido.pedido);
    q.ExecSQL();
  });
  if (romaneioAlterado) RecusaRomaneioAlterado(romaneio);
  alterados.Mostra();
}
