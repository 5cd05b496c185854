// The items reworked at once: the note's discount and accessory expenses spread again over the
// items when the clerk changes a note amount, with each item's ICMS, its financial
// distribution, the rounding remainder and the note's automatic tax lines, as one step; and
// the unit cost of every item refreshed for the closing of an imported note.
#include <cmath>
#include <optional>
#include <vector>

#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

double Num(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}
double Centavos(double v) {
  return Arredonda(2, v);
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::RecalculaImpostosItens() {
  data::TQuery& n = *MainTable;
  // 1.
  if (new_despesas_acessorias > 0 && new_total_produtos == 0 &&
      Num(n.FieldByName("VALOR_SERVICO")->Value()) == 0) {
    MessageDlg("Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!",
               mtError, {mbOK});
    if (DBEdit7->CanFocus()) DBEdit7->SetFocus();
    rtl::Abort();
  }
  // 2.
  if (new_despesas_acessorias == old_despesas_acessorias && new_descontos == old_descontos &&
      new_total_produtos == old_total_produtos)
    return;
  if (new_despesas_acessorias <= 0 && old_despesas_acessorias <= 0 && new_descontos <= 0 &&
      old_descontos <= 0)
    return;
  // 3.
  data::TQuery m(&Database1());
  m.SetSQLText(
      "SELECT MAX(NVL(TRIBUTACAO_ALTERADA_MANUAL, 0)) MAXIMO, COUNT(TRIBUTACAO_ALTERADA_MANUAL)"
      " QUANTOS FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N");
  m.ParamByName("N")->SetAsFloat(SequencialNota());
  m.Open();
  if (Num(m.FieldByName("QUANTOS")->Value()) == 0) return;
  // 4. and 5.
  if (Num(m.FieldByName("MAXIMO")->Value()) == 1 &&
      MessageDlg("Existem tributações que foram alteradas manualmente, devido a essa alteração as "
                 "tributações serão reprocessadas e as alterações manuais serão perdidas, deseja "
                 "continuar?",
                 mtWarning, mbYesNo) != mrYes) {
    if (!n.Editing()) n.Edit();
    n.FieldByName("TOTAL_PRODUTOS")->SetAsFloat(old_total_produtos);
    n.FieldByName("DESCONTOS")->SetAsFloat(old_descontos);
    n.FieldByName("DESPESAS_ACESSORIAS")->SetAsFloat(old_despesas_acessorias);
    new_total_produtos = old_total_produtos;
    new_descontos = old_descontos;
    new_despesas_acessorias = old_despesas_acessorias;
    return;
  }

  // Every item, the remainder and the tax lines in one step: a failure leaves them all as
  // they were.
  const double nota = SequencialNota();
  const double descontos = Num(n.FieldByName("DESCONTOS")->Value());
  const double despesas = Num(n.FieldByName("DESPESAS_ACESSORIAS")->Value());
  const double totalNota =
      Num(n.FieldByName("TOTAL_PRODUTOS")->Value()) + Num(n.FieldByName("VALOR_SERVICO")->Value());
  try {
    data::EmPasso(Database1(), [&] {
      ReabreDaNota(*Q_Item_Entrada);
      const double descontosItens =
          Num(ValorConsulta("SELECT NVL(SUM(VALOR_DESCONTO_ITEM), 0) FROM ZELTA_MAT.ITEM_ENTRADA"
                            " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                            {{"N", rtl::Variant(nota)}}));
      // Discounts given per item exclude the note's: none is spread, none is left over.
      const double descontoRateado = descontosItens == 0 ? descontos : 0;
      data::TQuery& q = *Q_Item_Entrada;
      for (q.First(); !q.Eof(); q.Next()) {
        auto f = [&q](const char* c) { return Num(q.FieldByName(c)->Value()); };
        TICMSItemEntrada it;
        it.Aliquota = f("ICMS");
        it.Reducao = f("REDUCAO_ICMS");
        it.Base = f("BASE_CALCULO_ICMS");
        it.Valor = f("VALOR_ICMS_NFE");
        it.DespesasItem = f("DESPESAS_ACESSORIAS");
        it.DescontosNota = descontoRateado;
        it.ValorMercadoria = f("VALOR_MERCADORIA");
        it.DescontoItem = f("VALOR_DESCONTO_ITEM");
        it.TotalNota = totalNota;
        it.DespesasNota = despesas;
        it.Frete = f("VALOR_FRETE");
        it.IPI = f("DESTACA_IPI_BASE_CALCULO_ICMS") == 1 ? f("VALOR_IPI") : 0;
        it.TipoTributacao = static_cast<int>(f("CODIGO_TIPO_TRIBUTACAO"));
        // The remainder goes once, to one item, after the pass.
        it.Rateia = 0;
        it.AtualizaBase = 1;
        it.CalculaValor = 1;
        it.SequencialNotaEntrada = static_cast<std::int64_t>(nota);
        it.SequencialItemEntrada = static_cast<std::int64_t>(f("SEQUENCIAL_ITEM_ENTRADA"));
        it.IgnoraDesconto = static_cast<int>(f("NAO_CONSIDERA_DESCONTO"));
        it.Diferimento = f("ICMS_DIFERIDO");
        const double descontoAntes = f("DESCONTO_NOTA"), despesasAntes = f("DESPESAS_ACESSORIAS");
        CalculaICMSItemEntrada(it);
        const rtl::Variant item = q.FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value();
        ExecutaComando(
            "UPDATE ZELTA_MAT.ITEM_ENTRADA SET DESPESAS_ACESSORIAS = :DESPESAS,"
            " ACRESCIMO_NOTA = :DESPESAS, ICMS = :ICMS, REDUCAO_ICMS = :REDUCAO,"
            " BASE_CALCULO_ICMS = :BASE, VALOR_ICMS_NFE = :VALOR, DESCONTO_NOTA = :DESCONTO,"
            " TRIBUTACAO_ALTERADA_MANUAL = 0, LIBERADO_VALOR_ICMS_NFE = 0,"
            " LIBERADO_VALOR_IPI_NFE = 0, LIBERADO_VALOR_PIS_NFE = 0,"
            " LIBERADO_VALOR_COFINS_NFE = 0, LIBERADO_VALOR_ISS = 0"
            " WHERE SEQUENCIAL_ITEM_ENTRADA = :ITEM",
            {{"DESPESAS", rtl::Variant(it.DespesasItem)},
             {"ICMS", rtl::Variant(it.Aliquota)},
             {"REDUCAO", rtl::Variant(it.Reducao)},
             {"BASE", rtl::Variant(it.Base)},
             {"VALOR", rtl::Variant(it.Valor)},
             {"DESCONTO", rtl::Variant(it.DescontoNotaItem)},
             {"ITEM", item}});
        ExecutaComando(
            "BEGIN ZELTA_MAT.PKG_ITEM_ENTRADA.ATUALIZAR_DISTRIBUICAO_FINANC(:ITEM,"
            " :OLD_DESCONTO_NOTA, :OLD_DESPESAS_ACESSORIAS, :NEW_DESCONTO_NOTA,"
            " :NEW_DESPESAS_ACESSORIAS); END;",
            {{"ITEM", item},
             {"OLD_DESCONTO_NOTA", rtl::Variant(descontoAntes)},
             {"OLD_DESPESAS_ACESSORIAS", rtl::Variant(despesasAntes)},
             {"NEW_DESCONTO_NOTA", rtl::Variant(it.DescontoNotaItem)},
             {"NEW_DESPESAS_ACESSORIAS", rtl::Variant(it.DespesasItem)}});
      }
      AjustaDiferencaRateioNota(descontoRateado, despesas, nota);
      ExecutaComando(
          "DELETE FROM ZELTA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
          " AND NVL(ORIGEM, 'A') = 'A'",
          {{"N", rtl::Variant(nota)}});
      ExecutaComando("BEGIN ZELTA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM(:N); END;",
                     {{"N", rtl::Variant(nota)}});
    });
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    ReabreDaNota(*Q_Item_Entrada);
    MessageDlg(MensagemErroPacote(e.what()), mtError, {mbOK});
    rtl::Abort();
  }
  ReabreDaNota(*Q_Item_Entrada);
  if (Q_Grid_Tributacao->Active()) ReabreDaNota(*Q_Grid_Tributacao);
  old_total_produtos = new_total_produtos;
  old_descontos = new_descontos;
  old_despesas_acessorias = new_despesas_acessorias;
}

void TF_Nota_Entrada_Detalhe_Novo::AjustaDiferencaRateioNota(double descontos, double despesas,
                                                             double nota) {
  const rtl::Variant chave(nota);
  data::TQuery& n = *MainTable;
  const double totalNota =
      Num(n.FieldByName("TOTAL_PRODUTOS")->Value()) + Num(n.FieldByName("VALOR_SERVICO")->Value());
  data::TQuery s(&Database1());
  s.SetSQLText(
      "SELECT NVL(SUM(VALOR_TOTAL), 0) TOTAL, NVL(SUM(DESCONTO_NOTA), 0) DESCONTO,"
      " NVL(SUM(ACRESCIMO_NOTA), 0) ACRESCIMO FROM ZELTA_MAT.ITEM_ENTRADA"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :N");
  s.ParamByName("N")->SetValue(chave);
  s.Open();
  // 1. Only when the items add up to the note, and there is something spread.
  if (Centavos(Num(s.FieldByName("TOTAL")->Value())) != Centavos(totalNota) ||
      (descontos <= 0 && despesas <= 0))
    return;
  const rtl::Variant candidato = ValorConsulta(
      "SELECT SEQUENCIAL_ITEM_ENTRADA FROM ZELTA_MAT.ITEM_ENTRADA"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
      " ORDER BY NVL(VALOR_TOTAL, 0) DESC, SEQUENCIAL_ITEM_ENTRADA",
      {{"N", chave}});
  if (candidato.IsNull()) return;
  const double difDesconto = Centavos(descontos - Num(s.FieldByName("DESCONTO")->Value()));
  const double difDespesas = Centavos(despesas - Num(s.FieldByName("ACRESCIMO")->Value()));
  // 2.
  if (difDesconto != 0 || difDespesas != 0)
    ExecutaComando(
        "UPDATE ZELTA_MAT.ITEM_ENTRADA SET DESCONTO_NOTA = NVL(DESCONTO_NOTA, 0) + :DD,"
        " ACRESCIMO_NOTA = NVL(ACRESCIMO_NOTA, 0) + :DE,"
        " DESPESAS_ACESSORIAS = NVL(DESPESAS_ACESSORIAS, 0) + :DE"
        " WHERE SEQUENCIAL_ITEM_ENTRADA = :I",
        {{"DD", rtl::Variant(difDesconto)}, {"DE", rtl::Variant(difDespesas)}, {"I", candidato}});
  // 3. The candidate's distribution follows it.
  data::TQuery c(&Database1());
  c.SetSQLText(
      "SELECT NVL(I.VALOR_TOTAL, 0) + NVL(I.DESPESAS_ACESSORIAS, 0) - NVL(I.DESCONTO_NOTA, 0)"
      " VALOR, NVL(I.VALOR_ICMS_ST_RETIDO, 0) RETIDO,"
      " (SELECT NVL(SUM(O.VALOR), 0) FROM ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O"
      "   WHERE O.CODIGO_MATERIAL = I.CODIGO_MATERIAL"
      "     AND O.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO"
      "     AND O.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA) DISTRIBUIDO,"
      " (SELECT MAX(O.ID_OBJETO_CUSTO_ITEM_ENTRADA) FROM ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O"
      "   WHERE O.CODIGO_MATERIAL = I.CODIGO_MATERIAL"
      "     AND O.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO"
      "     AND O.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA) ULTIMA"
      " FROM ZELTA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_ITEM_ENTRADA = :I");
  c.ParamByName("I")->SetValue(candidato);
  c.Open();
  const double valor = Num(c.FieldByName("VALOR")->Value());
  const double distribuido = Num(c.FieldByName("DISTRIBUIDO")->Value());
  if (!c.FieldByName("ULTIMA")->IsNull() && Centavos(valor - distribuido) != 0) {
    const double diferenca = Centavos(valor + Num(c.FieldByName("RETIDO")->Value()) - distribuido);
    if (diferenca != 0)
      ExecutaComando(
          "UPDATE ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA SET VALOR = NVL(VALOR, 0) + :D"
          " WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :O",
          {{"D", rtl::Variant(diferenca)}, {"O", c.FieldByName("ULTIMA")->Value()}});
  }
  // 4.
  if (Num(n.FieldByName("DESCONTOS")->Value()) > 0)
    ExecutaComando(
        "UPDATE ZELTA_MAT.ITEM_ENTRADA I SET VALOR_UNITARIO ="
        " ZELTA_MAT.CALCULA_VALOR_UNITARIO(:N, I.CODIGO_MATERIAL, :DESCONTOS, :PRODUTOS)"
        "   / CASE WHEN NVL(I.QUANTIDADE_UND, 0) = 0 THEN 1 ELSE I.QUANTIDADE_UND END"
        " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :N",
        {{"N", chave},
         {"DESCONTOS", n.FieldByName("DESCONTOS")->Value()},
         {"PRODUTOS", n.FieldByName("TOTAL_PRODUTOS")->Value()}});
}

void TF_Nota_Entrada_Detalhe_Novo::atualizaDadosCustoMedioUnitario() {
  // 1.
  ReabreDaNota(*Q_Item_Entrada);
  data::TQuery& q = *Q_Item_Entrada;
  if (q.IsEmpty() || !janelaItem_) return;
  // 2. The first item decides for the note.
  auto taxado = [&](const char* tabela, const char* chave, const char* campo) {
    data::TQuery s(&Database1());
    s.SetSQLText(std::string("SELECT CODIGO_TIPO_TRIBUTACAO FROM ") + tabela + " WHERE " + chave +
                 " = :C");
    s.ParamByName("C")->SetValue(q.FieldByName(campo)->Value());
    s.Open();
    return s.IsEmpty() ? -1.0 : Num(s.Fields()[0]->Value());
  };
  bool refresca = false;
  const double ipi =
      taxado("ZELTA_FIS.SITUACAO_TRIBUTARIA_IPI", "CODIGO_SITUACAO_IPI", "SITUACAO_TRIBUTARIA_IPI");
  if (ipi == 1 || ipi == -1) refresca = true;
  if (!refresca) {
    const double icms = taxado("ZELTA_FIS.SITUACAO_TRIBUTARIA", "CODIGO_SITUACAO_TRIBUTARIA",
                               "CODIGO_SITUACAO_TRIBUTARIA");
    const bool st = Num(ValorConsulta(
                        "SELECT NVL(SUBSTITUICAO_TRIBUTARIA, 0) FROM ZELTA_FIS.SITUACAO_TRIBUTARIA"
                        " WHERE CODIGO_SITUACAO_TRIBUTARIA = :S",
                        {{"S", q.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->Value()}})) == 1;
    refresca = icms == 1 || icms == -1 || st;
  }
  if (!refresca) {
    data::TQuery p(&Database1());
    p.SetSQLText(
        "SELECT CODIGO_TIPO_TRIBUTACAO, NVL(TRIBUTADO_ALIQUOTA_ZERO, 0)"
        " FROM ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :C");
    p.ParamByName("C")->SetValue(q.FieldByName("SITUACAO_TRIBUTARIA_PIS")->Value());
    p.Open();
    refresca =
        p.IsEmpty() || (Num(p.Fields()[0]->Value()) == 1 && Num(p.Fields()[1]->Value()) != 1);
  }
  if (!refresca) return;
  // 3. Each item saved again through its checks, with its unit values from the note's totals;
  // what every item reads alike is read once for the whole pass.
  ReabreDaNota(q);
  solicita_boletim_ocorrencia = 0;
  std::optional<TPassagemItens> passagem;
  if (janelaItens_) passagem.emplace(*janelaItens_, true);
  for (q.First(); !q.Eof(); q.Next()) {
    q.Edit();
    janelaItem_->Valor_Unitario();
    q.Post();
    if (q.UpdatesPending()) {
      q.ApplyUpdates();
      q.CommitUpdates();
    }
  }
  passagem.reset();
  ConcluiItemGravado();
}
