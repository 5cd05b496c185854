// The manifest list's side of the detail window: opening it new or for alteration, and the
// rules every post of a manifest row runs (Q_RomaneioBeforePost).
#include <string>

#include "frame/services/ConsultaSefazRomaneio.h"
#include "frame/routines/U_ZELTA.h"
#include "manifests/detail/RomaneioDetalhe.h"
#include "manifests/list/U_Romaneio.h"
#include "manifests/detail/U_Romaneio_Detalhe.h"
#include "manifests/assembly/U_Romaneio_Detalhe_Transbordo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

void TF_Romaneio::CriaDetalhe() {
  Detalhe = Create<TF_Romaneio_Detalhe>(this);
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
}

void TF_Romaneio::B_NovoClick(TObject*) {
  if (!B_Novo->Enabled()) return;
  flag = 1;
  Detalhe->novo = true;
  for (TControl* c : std::initializer_list<TControl*>{Detalhe->Panel1, Detalhe->chk_Transbordo,
                                                      Detalhe->TabSheet1})
    c->SetEnabled(true);
  Detalhe->NovoRegistro(*Q_Romaneio);
}

void TF_Romaneio::B_AlteraClick(TObject*) {
  LocalizaRomaneioPlanejado();
  if (!Q_Romaneio->Active() || Q_Romaneio->IsEmpty()) return;
  flag = 2;
  TF_Romaneio_Detalhe* d = Detalhe;
  auto texto = [this](const char* campo) {
    data::TField* f = Q_Romaneio->FindField(campo);
    return f && !f->IsNull() ? f->AsString() : std::string();
  };
  auto carga = [&](bool ligado) {
    for (TControl* c : std::initializer_list<TControl*>{
             d->B_RemoverPedido, d->B_AdiantarOrdemCarregamento,
             d->B_RetardarOrdemCarregamento})
      c->SetEnabled(ligado);
    d->grdCargaDBTableViewMarcarPedido->SetVisible(ligado);
  };
  rtl::Variant forma = LeConfiguracao("forma_faturamento");
  if (!forma.IsNull() && forma.AsString() == "R") {
    const bool aberto =
        texto("POSSUI_PEDIDO_SEM_FATURAR") != "0" || texto("SEQUENCIAL_NOTA_SAIDA") != "1";
    const bool alteraTransbordo = !texto("ALTERA_TRANSBORDO").empty() &&
                                  std::stoll(texto("ALTERA_TRANSBORDO")) > 0;
    carga(aberto);
    const bool resto = aberto || alteraTransbordo;
    for (TControl* c : std::initializer_list<TControl*>{
             d->b_excluitransbordo, d->b_incluitransbordo, d->Panel1, d->TabSheet1,
             d->chk_Transbordo, d->F_Romaneio_Detalhe_Transbordo->B_Montagem})
      c->SetEnabled(resto);
  }
  if (texto("SITUACAO") == "C") carga(false);
  d->grdCargaDBTableView1->ColumnChanged();
  d->novo = false;
  d->AlteraRegistro(*Q_Romaneio);
}

namespace {

// A refusal: the message, the focus where it belongs, and a silent abort.
[[noreturn]] void Recusa(const std::string& texto, TMsgDlgType tipo, TWinControl* foco = nullptr,
                         TMsgDlgButtons botoes = {mbOK}) {
  MessageDlg(texto, tipo, botoes);
  if (foco && foco->CanFocus()) foco->SetFocus();
  rtl::Abort();
}

bool Vazio(data::TField* f) {
  return f->IsNull() || rtl::Trim(f->AsString()).empty();
}

}  // namespace

void TF_Romaneio::Q_RomaneioBeforePost(data::TDataSet& DataSet) {
  TF_Romaneio_Detalhe* d = Detalhe;
  auto campo = [&](const char* nome) { return DataSet.FieldByName(nome); };
  const bool inserindo = DataSet.State() == data::dsInsert;
  const std::int64_t romaneio = campo("SEQUENCIAL_ROMANEIO")->AsInteger();
  const rtl::Variant modalidade = campo("CODIGO_MODALIDADE_FRETE")->Value();
  // Without freight by the issuer, the recipient or third parties the carrier rules stay out.
  const bool comFrete =
      modalidade.IsNull() || (modalidade.AsInteger() != 2 && modalidade.AsInteger() != 9);

  // 1. Seal.
  auto regraLacre = [&] {
    if (PedidosNaoExpedidos(romaneio) > 0) {
      Application->MessageBox(
          "Não é permitido gravar o número do lacre no romaneio, pois existem pedidos que não "
          "foram encerrados na Expedição. Por favor, verifique!",
          ".:: Advertência ::.", MB_ICONWARNING | MB_OK);
      campo("NUMERO_LACRE")->Clear();
      if (d->DBEdit9->CanFocus()) d->DBEdit9->SetFocus();
      rtl::Abort();
    }
  };
  auto lacreNovo = [&] {
    return inserindo || (campo("NUMERO_LACRE")->OldValue().IsNull() ||
                         rtl::Trim(campo("NUMERO_LACRE")->OldValue().AsString()).empty());
  };
  if (inserindo || (lacreNovo() && !Vazio(campo("NUMERO_LACRE")))) regraLacre();

  const rtl::Variant transportadora = campo("SEQUENCIAL_TRANSPORTADORA")->Value();
  if (comFrete) {
    // 2, 3. CT-e order.
    if (TransportadoraTerceiro(transportadora) && d->edtPedidoCTe->Visible() &&
        campo("ID_CTE_PEDIDO")->IsNull())
      Recusa(
          "Atenção! A Transportadora informada está parametrizada para gerar Conhecimento de "
          "Transporte.\r\nÉ necessário informar o Pedido CT-e. ",
          mtInformation, d->edtPedidoCTe);
    if (!campo("ID_CTE_PEDIDO")->IsNull()) {
      TPedidoCTe p = LePedidoCTe(campo("ID_CTE_PEDIDO")->Value());
      if (!p.Existe) Recusa("Atenção! Pedido CT-e não cadastrado.", mtInformation, d->edtPedidoCTe);
      if (p.TransportadoraEmitente.IsNull() || transportadora.IsNull() ||
          p.TransportadoraEmitente.AsInteger() != transportadora.AsInteger())
        Recusa("Atenção! O emitente do Pedido CT-e é diferente da transportadora informada.",
               mtConfirmation, d->edtPedidoCTe);
      if (p.Situacao == "F")
        Recusa("Atenção! O Pedido CT-e informado já está Fechado.", mtConfirmation,
               d->edtPedidoCTe);
      if (p.Situacao == "C")
        Recusa("Atenção! O Pedido CT-e informado foi Cancelado.", mtConfirmation, d->edtPedidoCTe);
      if (p.Saldo <= 0)
        Recusa("Atenção! O Saldo do Pedido CT-e deve ser maior que zero.", mtInformation,
               d->edtPedidoCTe);
    }
    // 4, 5, 6.
    if (campo("LOCAL_EXPEDICAO")->AsString() == "A" && campo("ID_ARMAZEM_EXPORTACAO")->IsNull())
      Recusa(
          "Atenção: Para Local de Expedição Armazem, é necessário informar o Armazem! Por favor, "
          "verifique!",
          mtError);
    if (campo("POSSUI_ROMANEIO_TRANSBORDO")->AsString() == "1" &&
        campo("ID_SETOR_ENTREGA")->IsNull())
      Recusa(
          "Atenção: Para Romaneio que possui Transbordo de Carga é necessário informar o Setor de "
          "Entrega! Por favor, verifique!",
          mtError);
    if (!Vazio(campo("PLACA_VEICULO")) && Vazio(campo("UF_PLACA")))
      Recusa(
          "Atenção: Para Romaneio que possui Placa Veículo é necessário informar a UF! Por favor, "
          "verifique!",
          mtError);
  }
  // 7. A release of a manifest with orders needs the clients consulted at the tax authority.
  if (LiberadoOld == 0 && LiberadoNew == 1 && campo("CONSULTA_SEFAZ")->AsInteger() > 0) {
    // A module without the e-document folder cannot check them: the release is refused.
    if (!ConsultaSefazExpedicaoDisponivel())
      Recusa("OPERAÇÃO NÃO PERMITIDA! Não é possível " + d->DBCheckBox2->Caption() +
                 ". A consulta dos clientes na Sefaz não está disponível; o romaneio não foi "
                 "liberado.",
             mtError);
    ExigeConsultaSefazExpedicao(static_cast<double>(romaneio),
                                "OPERAÇÃO NÃO PERMITIDA! Não é possível " +
                                    d->DBCheckBox2->Caption() +
                                    ". O Romaneio possui Cliente(s) Bloqueado(s). ",
                                "Existem pedidos que não puderam ser consultados na Sefaz. Deseja "
                                "Liberar o Romaneio para Expedição?");
  }
  // 8. Weighing rules: a new weighing is checked; a cleared one is not.
  {
    const rtl::Variant pesagem = campo("ID_PESAGEM")->Value();
    const rtl::Variant antiga = inserindo ? rtl::Variant() : campo("ID_PESAGEM")->OldValue();
    const bool mudou = !inserindo && (pesagem.IsNull() != antiga.IsNull() ||
                                      (!pesagem.IsNull() && pesagem.AsInteger() != antiga.AsInteger()));
    if (!pesagem.IsNull() && ((inserindo && comFrete) || mudou)) {
      std::string erro = ValidaPesagemRomaneio(pesagem.AsInteger(), romaneio);
      if (!erro.empty()) Recusa(erro, mtWarning);
    }
  }
  // 9 - 12. Active carrier and crew.
  auto ativo = [&](const rtl::Variant& codigo, const char* nome, const char* tabela,
                   const char* chave, const std::string& mensagem) {
    if (codigo.IsNull() || codigo.AsInteger() == 0 || Vazio(campo(nome))) return;
    rtl::Variant entidade = BuscaValor(tabela, "ID_ENTIDADE", chave, codigo);
    if (EntidadeAtiva(entidade.IsNull() ? 0 : entidade.AsInteger()) == 0) Recusa(mensagem, mtError);
  };
  if (comFrete) {
    ativo(transportadora, "RAZAO_SOCIAL_TRANSPORTADORA", "ZELTA_VEN.TRANSPORTADORA",
          "SEQUENCIAL_TRANSPORTADORA",
          "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de "
          "Entidades! ");
    ativo(campo("CODIGO_MOTORISTA")->Value(), "MOTORISTA_NOME", "ZELTA_RH.FUNCIONARIO",
          "CODIGO_FUNCIONARIO",
          "Atenção! Esse Motorista encontra-se inativado no Sistema. Verificar o Cadastro de "
          "Entidades! ");
    ativo(campo("CODIGO_ENTREGADOR")->Value(), "ENTREGADOR_NOME", "ZELTA_RH.FUNCIONARIO",
          "CODIGO_FUNCIONARIO",
          "Atenção! Esse Entregador 1 encontra-se inativado no Sistema. Verificar o Cadastro de "
          "Entidades! ");
    ativo(campo("CODIGO_ENTREGADOR2")->Value(), "ENTREGADOR_NOME2", "ZELTA_RH.FUNCIONARIO",
          "CODIGO_FUNCIONARIO",
          "Atenção! Esse Entregador 2 encontra-se inativado no Sistema. Verificar o Cadastro de "
          "Entidades! ");
  }
  // 13. Vehicle.
  if (!campo("CODIGO_VEICULO")->IsNull()) {
    auto q = AbreQuery(
        "SELECT /*PRG# 8242*/ ATIVO_INATIVO FROM ZELTA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = " +
        std::to_string(campo("CODIGO_VEICULO")->AsInteger()));
    if (q->IsEmpty()) Recusa("Atenção! Veículo não localizado. Verifique!", mtWarning);
    if (q->Fields()[0]->AsString() != "A")
      Recusa("Atenção! Veículo encontra-se Inativo no sistema. Verifique!", mtWarning);
  }
  // 14. Weighing exists.
  if (!campo("ID_PESAGEM")->IsNull()) {
    auto q = AbreQuery(
        "SELECT COUNT(*) FROM ZELTA_PEC.PESAGEM WHERE NVL(CANCELADO, 0) = 0 AND ID_PESAGEM = " +
        std::to_string(campo("ID_PESAGEM")->AsInteger()));
    if (q->Fields()[0]->AsInteger() == 0)
      Recusa("Atenção! Pesagem Informada não encontrada, ou cancelada no Sistema!", mtWarning);
  }
  // 15, 16.
  if (comFrete && (transportadora.IsNull() || rtl::Trim(d->DBEdit2->Text()).empty()))
    Recusa("Atenção! Transportadora não informada, verifique!", mtWarning);
  if (campo("DATA")->IsNull()) Recusa("Atenção! Data não informada, verifique!", mtWarning);
  // 17.
  for (const char* hora : {"HORARIO_SAIDA", "HORARIO_SAIDA_REMESSA"})
    if (!campo(hora)->IsNull() && rtl::Trim(campo(hora)->AsString()) == "0") campo(hora)->Clear();
  // 18. Container data of an exporting company, and a changed date confirmed.
  if (!inserindo) {
    TContainerRomaneio c = ContainerDoRomaneio(romaneio);
    if (c.Achou) {
      const bool lacreVazio = Vazio(campo("NUMERO_LACRE"));
      campo("NUMERO_CONTAINER")->SetValue(c.Numero);
      campo("NUMERO_LACRE_AGENCIA")->SetValue(c.Lacre);
      campo("NUMERO_LACRE")->SetValue(c.LacreSif);
      // The SIF seal fills an empty seal: the seal rule holds for it too.
      if (lacreVazio && !Vazio(campo("NUMERO_LACRE")) && lacreNovo()) regraLacre();
    } else {
      campo("NUMERO_CONTAINER")->Clear();
      campo("NUMERO_LACRE_AGENCIA")->Clear();
    }
    const rtl::Variant antes = campo("DATA")->OldValue();
    const rtl::Variant agora = campo("DATA")->Value();
    if (!antes.IsNull() && !agora.IsNull() && antes.AsDateTime() != agora.AsDateTime()) {
      if (MessageDlg("A Data do Romaneio Foi Alterada de: " + antes.AsString() + " para " +
                         agora.AsString() + " deseja Continuar?",
                     mtInformation, {mbYes, mbNo}) != mrYes)
        rtl::Abort();
    }
  }
  // 19. Transport operation type.
  {
    bool exige = false;
    if (Q_Empresa->Active() && Q_Empresa->Locate("CODIGO_EMPRESA", EmpresaEscolhida())) {
      rtl::Variant multi = Q_Empresa->FieldByName("ATIVAR_INTEGRACAO_MULTI_CTE")->Value();
      rtl::Variant layout = Q_Empresa->FieldByName("LAYOUT_INTEGRACAO")->Value();
      exige = (!multi.IsNull() && multi.AsInteger() == 1) ||
              (!layout.IsNull() && layout.AsString() == "A");
    }
    data::TField* tipo = campo("ID_TIPO_OPERACAO_TRANSP");
    if (exige) {
      if (tipo->IsNull() || tipo->AsInteger() <= 0)
        Recusa(
            "Operação não permitida! É obrigatório informar o Tipo Operação. Por favor verifique.",
            mtInformation);
    } else {
      tipo->Clear();
    }
  }
}
