; A cartridge (4K) that tests steer through its RAM. It draws plain bars, holds a tone, and counts
; down a life each time the fire button goes down.

        include "console.inc"

TopColour  = $80                ; the background of the frame's first line
ColourStep = $81                ; added to it on every line
ExtraLines = $82                ; 0 makes a 60 Hz frame of 262 lines, 50 a PAL frame
Pitch      = $83
Volume     = $84
Lives      = $85
Frames     = $86
Fire       = $87                ; INPT4 in the frame before

        org $F000

Start   CLEAR_MACHINE
        lda #9
        sta Lives
        lda #4                  ; a pure tone
        sta AUDC0

Frame   lda #2
        sta WSYNC
        sta VSYNC
        lda Pitch
        sta AUDF0
        lda Volume
        sta AUDV0
        inc Frames
        sta WSYNC
        lda INPT4
        bmi Noted
        bit Fire
        bpl Noted
        dec Lives
Noted   sta Fire
        sta WSYNC
        lda #0
        sta WSYNC
        sta VSYNC

        lda TopColour
        ldx #0                  ; 256 lines
        jsr Bars
        ldx #2
        jsr Bars
        ldx ExtraLines
        beq Frame
        jsr Bars
        jmp Frame

Bars    clc
        adc ColourStep
        sta WSYNC
        sta COLUBK
        dex
        bne Bars
        rts

        VECTORS Start
