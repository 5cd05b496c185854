// The checks and adjustments before an inbound item is written: the post of the item query,
// which the item window's save makes, refuses an item with its message and the focus where the
// clerk has to act, and leaves it in edit. While an import books a note without a clerk the
// checks that would ask raise one error the import records instead.
#include <cmath>
#include <optional>
#include <vector>

#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/ImportacaoNotaEntrada.h"
#include "inbound/detail/U_ChecaImpostoItemEntrada.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/item/TotalLoteItemEntrada.h"
#include "inbound/item/ValoresItemEntrada.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using C = IJanelaItemEntrada::Controle;

namespace {

constexpr const char* kImportacaoInconsistente = "Multi CTe importado com inconsistências.";

std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}
double Num(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

std::string Moeda(double v) {
  return rtl::FormatFloat("##,###,###,##0.00", v);
}

}  // namespace

// ------------------------------------------------------------------- the item's post

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaBeforePost(data::TDataSet& d) {
  IJanelaItemEntrada* janela = janelaItem_.get();
  auto f = [&d](const char* c) { return d.FieldByName(c); };
  auto foca = [janela](C c) {
    if (!janela) return;
    if (TWinControl* w = janela->Campo(c)) FocaControle(w);
  };
  // A refusal: the message (or, while an import books alone, its error), the focus, the abort.
  auto recusa = [&](bool importacaoLevanta, const std::string& mensagem, TMsgDlgType tipo,
                    std::optional<C> campo) {
    if (importacaoLevanta && vImportacaoAutomatica) throw rtl::Exception(kImportacaoInconsistente);
    MessageDlg(mensagem, tipo, {mbOK});
    if (campo) foca(*campo);
    rtl::Abort();
  };
  data::TQuery& nota = *MainTable;
  // The item's routines below read the note's category, chain and situations once.
  std::optional<TPassagemItens> passagem;
  if (janelaItens_) passagem.emplace(*janelaItens_);
  // 1.
  if (Txt(f("UTILIZACAO")->Value()).empty()) f("UTILIZACAO")->SetAsString("C");
  // 2.
  if (MarcaAlterada() || vSelecao || f("CODIGO_MATERIAL")->IsNull()) return;
  const rtl::Variant categoria = nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();
  data::TQuery cat(&Database1());
  cat.SetSQLText(
      "SELECT NVL(NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO,"
      " NVL(NOTA_TRANSFERENCIA_ICMS, 0) NOTA_TRANSFERENCIA_ICMS,"
      " NVL(OBJETO_CUSTO_ITEM_NOTA_ENTRADA, 0) OBJETO_CUSTO, NVL(IMPORTACAO, 0) IMPORTACAO,"
      " NVL(RESSARCIMENTO_ST, 0) RESSARCIMENTO_ST"
      " FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C");
  cat.ParamByName("C")->SetValue(categoria);
  cat.Open();
  auto flagCategoria = [&cat](const char* c) {
    return cat.IsEmpty() ? 0.0 : Num(cat.FieldByName(c)->Value());
  };
  // 3. Where the category moves no stock and demands an order the note lacks, the quantity is
  // locked at 0 for want of that order: the clerk is told so, not only of the quantity.
  if (Num(f("QUANTIDADE_UND")->Value()) <= 0 &&
      (Estoque != 0 || obriga_ordem_compra != 0 || contrato_despesa != 0) &&
      flagCategoria("NOTA_COMPLEMENTO") == 0 && flagCategoria("NOTA_TRANSFERENCIA_ICMS") == 0) {
    bool semOrdem = Estoque == 0 && obriga_ordem_compra != 0;
    if (semOrdem) {
      ReabreDaNota(*Q_Ordem_Compra_Entregue);
      semOrdem = Q_Ordem_Compra_Entregue->IsEmpty();
    }
    recusa(true,
           std::string(semOrdem ? "Operação não realizada! Ordem de Compra deve ser preenchida, "
                                  "pois na Categoria Informada é Obrigatório.\r"
                                : "") +
               "Quantidade de estoque deve ser maior que ZERO!\rVerifique a quantidade de compra "
               "ou o fator de conversão(Cadastro do Material) da unidade de medida informada!",
           mtError, C::QuantidadeCompra);
  }
  // 4. A domestic note's tax codes.
  if (Num(nota.FieldByName("CODIGO_PAIS")->Value()) == 55) {
    data::TDatabase& db = Database1();
    auto edit = [janela](C c) {
      return janela ? dynamic_cast<TDBEdit*>(janela->Campo(c)) : nullptr;
    };
    if (!vImportacaoAutomatica &&
        !ValidaCfopEntrada(db, Num(f("CODIGO_NATUREZA_OPERACAO")->Value())))
      rtl::Abort();
    const double diferido = Num(f("ICMS_DIFERIDO")->Value());
    if (diferido > 100)
      recusa(true,
             "Atenção! O Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor "
             "verifique!",
             mtError, std::nullopt);
    if (diferido < 0)
      recusa(true,
             "Atenção! O Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor "
             "verifique!",
             mtError, std::nullopt);
    // The PIS/COFINS credit base and type must be among those the CFOP allows.
    const double cfop = Num(f("CODIGO_NATUREZA_OPERACAO")->Value());
    if (!ValidaBaseCreditoCfop(db, janela ? janela->DescricaoCredito(false) : nullptr, cfop,
                               Txt(f("CODIGO_BASE_CREDITO")->Value()))) {
      foca(C::BaseCredito);
      rtl::Abort();
    }
    if (!ValidaTipoCreditoCfop(db, janela ? janela->DescricaoCredito(true) : nullptr, cfop,
                               Txt(f("CODIGO_TIPO_CREDITO")->Value()))) {
      foca(C::TipoCredito);
      rtl::Abort();
    }
    const std::string pis = Txt(f("SITUACAO_TRIBUTARIA_PIS")->Value());
    if (!ValidaCstIcmsEntrada(db, Txt(f("CODIGO_SITUACAO_TRIBUTARIA")->Value()), true,
                              edit(C::AliquotaIcms), NFE_transferenciaICMS, edit(C::ValorIcms),
                              nullptr, Txt(categoria), 0) ||
        !ValidaCstIpiEntrada(db, Txt(f("SITUACAO_TRIBUTARIA_IPI")->Value()), true,
                             edit(C::AliquotaIpi), edit(C::ValorIpi), nullptr) ||
        !ValidaCstPisCofinsEntrada(db, pis, true, edit(C::AliquotaPis), edit(C::AliquotaCofins),
                                   edit(C::ValorPis), edit(C::ValorCofins), nullptr, nullptr) ||
        !ValidaCstPisCofinsPessoaFisica(
            db, pis,
            static_cast<std::int64_t>(Num(nota.FieldByName("CODIGO_FORNECEDOR")->Value()))))
      rtl::Abort();
  }
  // The early save of a side record checks all but what waits for the side rows.
  const bool lateral = janelaItens_ && janelaItens_->GravacaoLateral();
  // 5.
  if (janela && !lateral && !janela->validaSomaParcelaCIAPBem()) rtl::Abort();
  // 6. The asset rows join this save: a later refusal undoes them with the item.
  if (janela) {
    if (d.State() == data::dsEdit)
      janela->atualizaDadosBemPatrimonio();
    else if (d.State() == data::dsInsert)
      janela->GerarBem();
  }
  // 7.
  if (Txt(f("UF_DESEMBARACO")->Value()) == "EX") {
    if (vImportacaoAutomatica) throw rtl::Exception(kImportacaoInconsistente);
    MessageDlg("UF do desembaraço deve ser diferente de EX!", mtWarning, {mbOK});
    if (janela) janela->MostraPagina("Importação");
    foca(C::UfDesembaraco);
    rtl::Abort();
  }
  // A presumed credit of the CFOP's tax observations gives the item its PIS and COFINS rates;
  // a value the clerk did not release follows its new rate.
  if (janela) {
    struct Taxa {
      int imposto;
      const char *aliquota, *base, *valor, *liberado;
    } const taxas[] = {
        {3, "ALIQUOTA_PERCENTUAL_PIS", "BASE_CALCULO_PIS", "VALOR_PIS_NFE",
         "LIBERADO_VALOR_PIS_NFE1"},
        {4, "ALIQUOTA_PERCENTUAL_COFINS", "BASE_CALCULO_COFINS", "VALOR_COFINS_NFE",
         "LIBERADO_VALOR_COFINS_NFE1"},
    };
    for (const Taxa& t : taxas) {
      const double aliquota =
          itementrada::Redonda(4, janela->BuscaAliquotaPisCofins(d, t.imposto) * 100);
      if (aliquota <= 0 || aliquota == Num(f(t.aliquota)->Value())) continue;
      f(t.aliquota)->SetAsFloat(aliquota);
      if (Num(f(t.liberado)->Value()) != 1)
        f(t.valor)->SetAsFloat(itementrada::R2(aliquota * Num(f(t.base)->Value()) / 100));
    }
  }
  // 8.
  if (janela) {
    janela->Valor_Unitario();
    janela->verifica_situacao(Txt(f("CODIGO_SITUACAO_TRIBUTARIA")->Value()),
                              Txt(f("SITUACAO_TRIBUTARIA_IPI")->Value()),
                              Txt(f("SITUACAO_TRIBUTARIA_PIS")->Value()));
  }
  // 9.
  if (!lateral &&
      (flagCategoria("OBJETO_CUSTO") == 1 || Num(f("APLICACAO_DIRETA")->Value()) == 1) &&
      !Verifica_RateioItem())
    rtl::Abort();
  // 11.
  if (flagCategoria("IMPORTACAO") == 1) validaDadosImportacao();
  // 12.
  if (Num(f("VALOR_UNITARIO")->Value()) < 0)
    recusa(true,
           "O Custo Médio Unitário não pode ficar negativo!  Por favor, verifique se o o valor de "
           "desconto do item não está maior que o Total de Produtos/Serviços!",
           mtWarning, std::nullopt);
  // 13.
  BeforePostItemEntrada();
  // 14. A returned item: the weight loss of its report's return motive.
  quebraPeso = 0;
  if (solicita_boletim_ocorrencia == 1) {
    data::TQuery b(&Database1());
    b.SetSQLText(
        "SELECT NVL(M.QUEBRA_PESO, 0) QUEBRA_PESO FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI\n"
        "  JOIN ZELTA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
        "    ON B.ID_BOLETIM_OCORRENCIA_DEV = BI.ID_BOLETIM_OCORRENCIA_DEV\n"
        "  JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO\n"
        "  LEFT JOIN ZELTA_VEN.MOTIVO_DEVOLUCAO_VENDA M\n"
        "    ON M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = B.CODIGO_MOTIVO_DEVOLUCAO_VENDA\n"
        " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND P.CODIGO_MATERIAL = :MATERIAL\n"
        " ORDER BY BI.ID_BOLETIM_OCORRENCIA_DEV_ITEM");
    b.ParamByName("NOTA")->SetValue(f("SEQUENCIAL_NOTA_ENTRADA")->Value());
    b.ParamByName("MATERIAL")->SetValue(f("CODIGO_MATERIAL")->Value());
    b.Open();
    if (b.IsEmpty())
      recusa(true, "O Material deverá pertencer ao Boletim de Ocorrência selecionado! ", mtError,
             C::Material);
    quebraPeso = static_cast<int>(Num(b.FieldByName("QUEBRA_PESO")->Value()));
  }
  // 15. CIAP.
  if (Num(f("GERAR_CIAP_BEM")->Value()) != 1) {
    f("VALOR_ORIGINAL_CIAP_BEM")->SetAsFloat(0);
  } else if (janela && janela->controle_patrimonial() == 1) {
    const std::string operacao = janela->vOperacaoControlePatrimonial();
    if (operacao == "A" || operacao == "R") {
      f("VALOR_ORIGINAL_CIAP_BEM")->SetValue(f("VALOR_BASE_CIAP_BEM")->Value());
    } else if (operacao == "T") {
      const double original = Num(f("VALOR_ORIGINAL_CIAP_BEM")->Value());
      if (original == 0)
        recusa(true, "Por Favor Informe o Valor Original do CIAP!", mtError, std::nullopt);
      if (Num(f("NUMERO_PARCELA_CIAP_BEM")->Value()) < 48 &&
          Num(f("VALOR_BASE_CIAP_BEM")->Value()) >= original) {
        f("VALOR_ORIGINAL_CIAP_BEM")->SetAsFloat(0);
        recusa(true,
               "O Valor Original do CIAP tem que ser maior que o Valor Base do Ciap, pois a "
               "Quantidade de Parcelas é menor que 48. Por Favor Verifique!",
               mtError, std::nullopt);
      }
    }
  }
  // 16.
  if (Num(f("IMPRIME_OBS_LIVROS")->Value()) == 1)
    for (const char* c :
         {"IMPRIME_OBS_CST_ICMS_NOTA", "IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_ALIQUOTA_REDUCAO",
          "IMPRIME_OBS_BASE_CALCULO_ICMS", "IMPRIME_OBS_VALOR_ICMS"})
      if (f(c)->IsNull()) {
        MessageDlg(
            "Após marcar a opção \"Imprime na OBS. dos Livros\" é obrigatório preencher os "
            "campos referente ao ICMS da nota do fornecedor!",
            mtError, {mbOK});
        rtl::Abort();
      }
  // 17. Boxes; where the category asks for them only on goods shipped by load, only when a
  // returned order item of the note went by load.
  bool exigeCaixas = quebraPeso == 0 && utilizaQuantidadeCaixa == 1;
  if (exigeCaixas && vInformarQtdeAuxMovEstoque == 1)
    exigeCaixas = TemItemBoletimEmbarcadoPorCarga();
  if (exigeCaixas && Num(f("QUANTIDADE_CAIXA")->Value()) <= 0) {
    MessageDlg(solicita_boletim_ocorrencia == 1
                   ? "Não é permitido informar \"Quantidade Caixas / Peças\" igual a zero se o "
                     "Motivo da Devolução informado neste Item do B.O. não estiver configurado "
                     "como Quebra de Peso! "
                   : "A quantidade de \"Quantidade Caixas / Peças\" deve ser maior que zero!",
               mtError, {mbOK});
    foca(C::QuantidadeCaixa);
    rtl::Abort();
  }
  // 18.
  const std::string almoxarifado = ValidaAlmoxarifado(
      Num(f("CODIGO_ALMOXARIFADO")->Value()), Num(nota.FieldByName("CODIGO_EMPRESA")->Value()),
      Num(f("CODIGO_MATERIAL")->Value()));
  if (almoxarifado.empty()) rtl::Abort();
  f("NOME_ALMOXARIFADO")->SetAsString(almoxarifado);
  // 19.
  if (janela && (janela->TipoIntermediador() == 1 || janela->TipoIntermediador() == 2) &&
      f("IMPORT_ID_ENTIDADE_INTER")->IsNull()) {
    MessageDlg(
        "Campo Intermediador não informado.(Aba Importação / Intermediador) \rPor favor, "
        "verifique!",
        mtWarning, {mbOK});
    if (TWinControl* w = janela->Campo(C::Intermediador))
      if (w->CanFocus()) w->SetFocus();
    rtl::Abort();
  }
  // 20.
  if (vRealizaApontamentoRetornoNotaRemessa == 1) {
    if (Num(f("SEQUENCIAL_NOTA_SAIDA")->Value()) == 0) {
      MessageDlg(
          "Operação não permitida! A Categoria Nota Entrada está configurada para Realizar "
          "apontamento de Retorno por Nota de Remessa, portanto, torna-se obrigatório o "
          "preenchimento da Nota Remessa!",
          mtError, {mbOK});
      foca(C::NotaRemessa);
      rtl::Abort();
    }
  } else {
    f("SEQUENCIAL_NOTA_SAIDA")->Clear();
  }
  // 21. A changed CFOP takes its DIEF operation, unless the clerk set that one too.
  data::TField* cfop = f("CODIGO_NATUREZA_OPERACAO");
  data::TField* dief = f("OPERACAO_ST_DIEF");
  const double cfopAntes = d.State() == data::dsInsert ? 0 : Num(cfop->OldValue());
  const double diefAntes = d.State() == data::dsInsert ? 0 : Num(dief->OldValue());
  if (cfopAntes != Num(cfop->Value()) && diefAntes == Num(dief->Value()))
    dief->SetValue(OperacaoSTDief(
        "'DE','FE'", Num(f("VALOR_ICMS_ST")->Value()) + Num(f("VALOR_ICMS_ST_RETIDO")->Value()),
        static_cast<std::int64_t>(Num(cfop->Value()))));
  // 22.
  if (!f("CODIGO_SITUACAO_TRIBUTARIA")->IsNull()) {
    data::TQuery s(&Database1());
    s.SetSQLText(
        "SELECT NVL(CODIGO_TIPO_REDUCAO, 0) FROM ZELTA_FIS.SITUACAO_TRIBUTARIA"
        " WHERE CODIGO_SITUACAO_TRIBUTARIA = :S");
    s.ParamByName("S")->SetValue(f("CODIGO_SITUACAO_TRIBUTARIA")->Value());
    s.Open();
    if (s.IsEmpty())
      recusa(true, "Código Situação Tributária ICMS inválido!", mtError, std::nullopt);
    if (Num(s.Fields()[0]->Value()) > 0 && Num(f("REDUCAO_ICMS")->Value()) == 0)
      recusa(true,
             "Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário "
             "informar a Aliquota de Redução.",
             mtError, C::ReducaoIcms);
  }
  // 23.
  if (Txt(nota.FieldByName("FORMA_CALCULO_DIFAL")->Value()) == "D" &&
      Num(f("DIFERENCIAL_ALIQUOTA")->Value()) > 0 && Num(f("ALIQUOTA_ICMS_INTERNO")->Value()) <= 0)
    recusa(true,
           "Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota Interna "
           "referente ao Diferencial de Alíquota.",
           mtError, C::AliquotaInternaDifal);
}

// ---------------------------------------------------------------- the item's routines

bool TF_Nota_Entrada_Detalhe_Novo::TemItemBoletimEmbarcadoPorCarga() {
  return !ValorConsulta(
              "SELECT 1 FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
              "  JOIN ZELTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI\n"
              "    ON BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
              "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO\n"
              "  JOIN ZELTA_VEN.ITEM_PEDIDO IP\n"
              "    ON IP.SEQUENCIAL_ITEM_PEDIDO = BI.SEQUENCIAL_ITEM_PEDIDO\n"
              "   AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
              " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND IP.MODO_EMBARQUE = 'L'",
              {{"NOTA", MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}})
              .IsNull();
}

void TF_Nota_Entrada_Detalhe_Novo::BeforePostItemEntrada() {
  data::TQuery& d = *Q_Item_Entrada;
  IJanelaItemEntrada* janela = janelaItem_.get();
  auto f = [&d](const char* c) { return d.FieldByName(c); };
  // 1.
  const double convertida = Num(ValorConsulta(
      "SELECT ZELTA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA(:M, :Q, :U) FROM DUAL",
      {{"M", f("CODIGO_MATERIAL")->Value()},
       {"Q", f("QUANTIDADE_UND")->Value()},
       {"U", f("UNIDADE_ENTRADA")->Value()}}));
  if (convertida > 0)
    f("QUANTIDADE")->SetAsFloat(convertida);
  else
    f("QUANTIDADE")->SetValue(f("QUANTIDADE_CONVERSAO")->Value());
  // 2. A modified item keeps to its lots; a new one has none yet.
  if (Txt(f("UTILIZA_LOTE_VALIDADE")->Value()) == "S" && d.State() == data::dsEdit &&
      !(janela && janela->ClickAdiciona()) &&
      !(janelaItens_ && janelaItens_->GravacaoLateral())) {
    // In the stock unit, as the item window totals them.
    const double lote = TotalLoteItemEntrada(Database1(), f("SEQUENCIAL_ITEM_ENTRADA")->Value());
    if (std::fabs(Num(f("QUANTIDADE_UND")->Value()) - lote) > 1e-9) {
      // An import booking alone goes on; its log of the difference comes with the Multi CT-e
      // tab.
      if (!vImportacaoAutomatica) {
        MessageDlg("Quantidade da Nota divergente da Quantidade do Lote!", mtError, {mbOK});
        rtl::Abort();
      }
    }
  }
  // 4.
  if (janela && janela->controle_patrimonial() == 1) {
    const bool semBem = f("ID_BEM")->IsNull();
    for (C c : {C::CodigoBem, C::BotaoBem})
      if (TWinControl* w = janela->Campo(c)) w->SetEnabled(semBem);
    if (TWinControl* w = janela->Campo(C::CodigoBem))
      w->SetColor(semBem ? kCorEditavel : kCorSomenteLeitura);
    if (Num(f("GERAR_CIAP_BEM")->Value()) == 0) f("VALOR_BASE_CIAP_BEM")->SetAsFloat(0);
  }
  // 5. ICMS-ST.
  const rtl::Variant ressarcimento = ValorConsulta(
      "SELECT NVL(RESSARCIMENTO_ST, 0) FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA"
      " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
      {{"C", MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}});
  if (Num(ressarcimento) == 0) {
    auto st = [&](const std::string& mensagem, C campo) {
      MessageDlg(mensagem, mtError, {mbOK});
      if (janela) {
        janela->MostraPagina("ICMS ST");
        if (TWinControl* w = janela->Campo(campo)) FocaControle(w);
      }
      rtl::Abort();
    };
    const bool substituicao =
        Num(ValorConsulta(
            "SELECT NVL(SUBSTITUICAO_TRIBUTARIA, 0) FROM ZELTA_FIS.SITUACAO_TRIBUTARIA"
            " WHERE CODIGO_SITUACAO_TRIBUTARIA = :S",
            {{"S", f("CODIGO_SITUACAO_TRIBUTARIA")->Value()}})) == 1;
    if (substituicao) {
      if (Num(f("BASE_CALCULO_ICMS_ST")->Value()) == 0)
        st("Informe Base Calculo ICMS ST ", C::BaseIcmsSt);
      if (Num(f("ALIQUOTA_ICMS_ST")->Value()) == 0)
        st("Informe Aliquota ICMS ST ", C::AliquotaIcmsSt);
      if (Num(f("VALOR_ICMS_ST")->Value()) == 0) st("Informe Valor ICMS ST ", C::ValorIcmsSt);
      f("FORMATO_ICMS_ST_RETIDO")->Clear();
      for (const char* c : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO",
                            "ALIQUOTA_RED_ICMS_ST_RETIDO"})
        f(c)->SetAsFloat(0);
    } else {
      for (const char* c : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"})
        f(c)->SetAsFloat(0);
      const double formato = Num(f("FORMATO_ICMS_ST_RETIDO")->Value());
      if (formato == 2 || f("VALOR_ICMS_ST")->IsNull()) f("VALOR_ICMS_ST")->SetAsFloat(0);
      if (Num(f("VALOR_ICMS_ST")->Value()) > 0 && formato != 1 && formato != 2)
        st("Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é "
           "Obrigatório Informar o Formato!",
           C::FormatoIcmsSt);
      if (formato == 2 && (Num(f("BASE_CALCULO_ICMS_ST_RETIDO")->Value()) == 0 ||
                           Num(f("ALIQUOTA_ICMS_ST_RETIDO")->Value()) == 0))
        st("Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento "
           "da Entrada no Estabecimento, é Obrigatório Informar Base de Calculo, Aliquota e "
           "Valor!",
           C::FormatoIcmsSt);
      if ((formato == 1 || formato == 2) && Num(f("VALOR_ICMS_ST_RETIDO")->Value()) == 0)
        st("Quando ICMS ST Sem Aproveitamento de Crédito e for informado o Formato, é "
           "Obrigatório Informar o valor de ICMS ST!",
           C::FormatoIcmsSt);
    }
  }
  // 6.
  f("SITUACAO_TRIBUTARIA_COFINS")->SetValue(f("SITUACAO_TRIBUTARIA_PIS")->Value());
  f("ALIQUOTA_PIS")->SetValue(f("ALIQUOTA_PERCENTUAL_PIS")->Value());
  f("ALIQUOTA_COFINS")->SetValue(f("ALIQUOTA_PERCENTUAL_COFINS")->Value());
  if (Num(f("VALOR_ICMS_DESTACADO_NFE")->Value()) == 0)
    f("BASE_CALCULO_COFINS")->SetValue(f("BASE_CALCULO_PIS")->Value());
}

bool TF_Nota_Entrada_Detalhe_Novo::Verifica_RateioItem() {
  data::TQuery& d = *Q_Item_Entrada;
  auto f = [&d](const char* c) { return Num(d.FieldByName(c)->Value()); };
  data::TQuery* custo = janelaItem_ ? janelaItem_->Q_Objeto_Custo_Empenho() : nullptr;
  const bool aberta = custo && custo->Active();
  rtl::Variant material = d.FieldByName("CODIGO_MATERIAL")->Value();
  rtl::Variant almoxarifado = d.FieldByName("CODIGO_ALMOXARIFADO")->Value();
  rtl::Variant nota = d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  if (aberta) {
    material = custo->ParamByName("MATERIAL")->Value();
    almoxarifado = custo->ParamByName("ALMOXARIFADO")->Value();
    nota = custo->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  }
  data::TQuery t(&Database1());
  t.SetSQLText(
      "SELECT NVL(SUM(VALOR), 0) TOTAL, NVL(SUM(NVL(QUANTIDADE_OS_MANUTENCAO, 0)), 0) OS"
      "  FROM ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"
      " WHERE CODIGO_MATERIAL = :M AND CODIGO_ALMOXARIFADO = :A AND SEQUENCIAL_NOTA_ENTRADA = :N");
  t.ParamByName("M")->SetValue(material);
  t.ParamByName("A")->SetValue(almoxarifado);
  t.ParamByName("N")->SetValue(nota);
  t.Open();
  const std::string total = Moeda(Num(t.FieldByName("TOTAL")->Value()));
  // 1.
  if (f("VALOR_MERCADORIA") == 0) {
    if (aberta && !custo->IsEmpty())
      MessageDlg("O total do rateio custo ( " + total +
                     " ) não confere com o \r\nvalor da nota "
                     "( 0,00 ) !",
                 mtWarning, {mbOK});
    return true;
  }
  // 2. Compared to the cent, as the clerk sees both.
  data::TQuery& n = *MainTable;
  const double descontos = Num(n.FieldByName("DESCONTOS")->Value());
  const double produtos =
      Num(n.FieldByName("TOTAL_PRODUTOS")->Value()) + Num(n.FieldByName("VALOR_SERVICO")->Value());
  double esperado =
      descontos <= 0 || produtos <= 0 ? f("VALOR_TOTAL") : f("VALOR_TOTAL") - f("DESCONTO_NOTA");
  esperado += f("VALOR_FRETE") + f("DESPESAS_ACESSORIAS");
  if (f("VALOR_ICMS_ST") <= 0) esperado += f("VALOR_ICMS_ST_RETIDO");
  const std::string textoEsperado = f("VALOR_TOTAL") != 0 ? Moeda(esperado) : std::string();
  // 3. A warning only: the clerk may still save the item, or discard it, and distribute later.
  // (The silent refusal belongs to the first generation's import window, not built here.)
  if (total != textoEsperado) {
    MessageDlg("O total do rateio custo ( " + total + " ) não confere com o \r\nvalor da nota ( " +
                   textoEsperado + " ) !",
               mtWarning, {mbOK});
    return true;
  }
  // 4.
  const double os = Num(t.FieldByName("OS")->Value());
  const bool exigeOs =
      Num(ValorConsulta("SELECT NVL(EXIGE_OS_MNT_APLICACAO_DIRETA, 0) FROM"
                        " ZELTA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
                        {{"C", n.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}})) == 1;
  if (std::fabs(f("QUANTIDADE_CONVERSAO") - os) > 1e-9 && exigeOs && Situacao() != "F") {
    MessageDlg("A quantidade ( " + rtl::FormatFloat("0.####", os) +
                   " ) da ordem de serviço na distribuição não confere com a \r\nquantidade do "
                   "item ( " +
                   rtl::FormatFloat("0.####", f("QUANTIDADE_CONVERSAO")) +
                   " ) ! Por Favor verifique!",
               mtError, {mbOK});
    return false;
  }
  return true;
}

std::string TF_Nota_Entrada_Detalhe_Novo::ValidaAlmoxarifado(double codigo_almoxarifado,
                                                             double codigo_empresa,
                                                             double codigo_material) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT V.DESCRICAO, NVL(E.ATIVO, 1) ATIVO FROM ZELTA_MAT.V_ALMOXARIFADO V"
      "  JOIN ZELTA_MAT.ESTOQUE E ON E.CODIGO_ALMOXARIFADO = V.CODIGO_ALMOXARIFADO"
      " WHERE V.CODIGO_EMPRESA = :EMPRESA AND E.CODIGO_MATERIAL = :MATERIAL"
      "   AND V.CODIGO_ALMOXARIFADO = :ALMOXARIFADO");
  q.ParamByName("EMPRESA")->SetAsFloat(codigo_empresa);
  q.ParamByName("MATERIAL")->SetAsFloat(codigo_material);
  q.ParamByName("ALMOXARIFADO")->SetAsFloat(codigo_almoxarifado);
  q.Open();
  const std::string almoxarifado = rtl::FormatFloat("0", codigo_almoxarifado);
  const std::string material = rtl::FormatFloat("0", codigo_material);
  if (q.IsEmpty()) {
    MessageDlg("ATENÇÃO: O almoxarifado " + almoxarifado + " não pertence a empresa " +
                   rtl::FormatFloat("0", codigo_empresa) + ", ou não pertence ao material " +
                   material + "! Por favor, verifique! ",
               mtError, {mbOK});
    return "";
  }
  if (Num(q.FieldByName("ATIVO")->Value()) == 0) {
    MessageDlg("Operação não permitida! Almoxarifado " + almoxarifado +
                   " desativado para o Material " + material +
                   "! Verifique o cadastro de Materiais!",
               mtError, {mbOK});
    return "";
  }
  return Txt(q.FieldByName("DESCRICAO")->Value());
}

void TF_Nota_Entrada_Detalhe_Novo::validaDadosImportacao() {
  data::TQuery& d = *Q_Item_Entrada;
  struct TCampo {
    const char* campo;
    bool zeroFalta;  // 0 counts as missing as well as null
    const char* mensagem;
    const char* pagina;
  };
  static const TCampo campos[] = {
      {"TIPO_DI", false, "Para nota de importação é necessário informar o Tipo DI!",
       "Declaração de Importação"},
      {"NUMERO_DI", false, "Para nota de importação é necessário informar o Número DI!",
       "Declaração de Importação"},
      {"DATA_REGISTRO_DI", false,
       "Para nota de importação é necessário informar a Data Registro DI!",
       "Declaração de Importação"},
      {"ID_ENTIDADE_EXPORTADOR", false, "Código do exportador incorreto ou não informado!",
       "Declaração de Importação"},
      {"UF_DESEMBARACO", false, "Para nota de importação é necessário informar a UF Desembaraço!",
       "Declaração de Importação"},
      {"LOCAL_DESEMBARACO", false,
       "Para nota de importação é necessário informar o Local Desembaraço!",
       "Declaração de Importação"},
      {"DATA_DESEMBARACO", false,
       "Para nota de importação é necessário informar a Data Desembaraco!",
       "Declaração de Importação"},
      {"BASE_CALCULO_IMPORTACAO", true,
       "Para nota de importação é necessário informar a base de Cálculo do Imposto de "
       "Importação!",
       "Valores"},
      {"DESPESAS_ADUANEIRAS", false,
       "Para nota de importação é necessário informar o valor de despesas aduaneiras!", "Valores"},
      {"IOF", false,
       "Para nota de importação é necessário informar o imposto sobre operações financeiras "
       "(IOF)!",
       "Valores"},
  };
  for (const TCampo& c : campos) {
    data::TField* f = d.FieldByName(c.campo);
    const bool falta =
        f->IsNull() || Txt(f->Value()).empty() || (c.zeroFalta && Num(f->Value()) == 0);
    if (!falta) continue;
    MessageDlg(c.mensagem, mtWarning, {mbOK});
    if (janelaItem_) janelaItem_->MostraPagina("Importação", c.pagina);
    rtl::Abort();
  }
}
