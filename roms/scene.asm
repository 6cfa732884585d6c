; The test scene: a still picture with every object at a known place, and a tone. The stick moves
; player 0 sideways and the button makes the tone louder.
;
; It is assembled once per bank, with these set from outside:
;   ORIGIN       where the bank begins; it always ends at $FFFF
;   BANK, BANKS  this bank's number, and how many there are
;   HOT_SPOT     the address that selects bank 0
;   CART_RAM     1 when there are 128 bytes of cartridge RAM
; All banks hold the same code at the same addresses, so it runs on across a switch. The background
; colour comes out right only when every bank, and the cartridge RAM, has answered.

        include "console.inc"

PlayerX = $80
Frames  = $81

        org ORIGIN
        if CART_RAM
        ds 256, $FF             ; hidden by the RAM's two ports
        endif

Position
        POSITION_ROUTINE

; Waits Y lines.
Lines   sta WSYNC
        dey
        bne Lines
        rts

BankMark
        byte 2 * (BANK + 1)

Places  byte 0, 48 - 3, 72 - 2, 96 - 2, 120 - 2

        mac PUT
        lda #{2}
        sta {1}
        endm

; Shows the movable objects, or for 0 hides them.
        mac SHOW_OBJECTS
        PUT GRP0, $F1 * {1}
        sta GRP1
        PUT ENAM0, 2 * {1}
        sta ENAM1
        sta ENABL
        endm

Start   CLEAR_MACHINE
        PUT PlayerX, 32 - 3
        PUT COLUP0, $46
        PUT COLUP1, $6A
        PUT COLUPF, $1E
        PUT NUSIZ0, $10         ; missile 2 wide
        PUT NUSIZ1, $25         ; missile 4 wide, player stretched to 16
        PUT PF0, $10
        PUT PF1, $80
        PUT AUDC0, 4

Frame   BEGIN_FRAME
        PUT CTRLPF, $31         ; ball 8 wide, playfield reflected

        lda #$80
        ldx #BANKS - 1
AddMark
        if BANKS > 1
        ldy HOT_SPOT,x
        endif
        clc
        adc BankMark
        dex
        bpl AddMark
        if CART_RAM
        sta $F005
        lda $F085
        endif
        sta COLUBK

        inc Frames
        lda Frames
        sta AUDF0
        lda #4
        bit INPT4
        bmi Quiet
        lda #15
Quiet   sta AUDV0

        lda SWCHA
        FOLLOW_STICK PlayerX
        lda PlayerX
        and #$7F
        ldx #PLAYER0
        jsr Position
        ldx #BALL
Place   lda Places,x
        jsr Position
        dex
        bne Place
        sta WSYNC
        sta HMOVE

; Three bands of 64 lines: the playfield alone, with the objects, and in score mode.
        BEGIN_PICTURE
        ldy #64
        jsr Lines
        SHOW_OBJECTS 1
        ldy #64
        jsr Lines
        PUT CTRLPF, $33
        SHOW_OBJECTS 0
        ldy #64
        jsr Lines
        END_PICTURE
        jmp Frame

        VECTORS Start
